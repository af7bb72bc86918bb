#pragma once

#include "engine/records/SerializableDictionary.h"
#include "world/movement/AgentType.h"

#include <vector>

struct LayerSettings {
    std::vector<int> AvailableLayers; ///< Tags of the navigation graph.
};
BOOST_DESCRIBE_STRUCT(LayerSettings, (), (AvailableLayers))

/// The terrain that counts as within reach for each kind of agent.
struct PathLayersSettings {
    SerializableDictionary<AgentType, LayerSettings> Settings;
};
BOOST_DESCRIBE_STRUCT(PathLayersSettings, (), (Settings))
