#pragma once

#include "engine/assets/Sprite.h"
#include "engine/records/SerializableDictionary.h"
#include "session/setup/MapType.h"

#include <string>
#include <vector>

struct MapFiles {
    static std::string FileOf(const std::string& name) { return "maps/" + name + ".json"; }
};

/// A text that the map compiler wrote: "Bay1" or "Bay1.graph". Read it with Resources::Require(text.File()).
using MapText = ResourceName<MapFiles>;

struct Map {
    MapText Self;  ///< A MapData.
    MapText Graph; ///< A GraphData.
};
BOOST_DESCRIBE_STRUCT(Map, (), (Self, Graph))

struct MapsPresset {
    std::vector<Map> Maps;
};
BOOST_DESCRIBE_STRUCT(MapsPresset, (), (Maps))

struct MapsContainer {
    Map TutorialMap; ///< Its Self is a whole SessionData.
    SerializableDictionary<MapType, MapsPresset> Maps;

    /// The map that a saved session names, or null. The tutorial's is found whatever the index.
    const Map* Find(MapType type, int index) const;
};
BOOST_DESCRIBE_STRUCT(MapsContainer, (), (TutorialMap, Maps))
