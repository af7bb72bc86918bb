#pragma once

#include "engine/assets/Sprite.h"
#include "engine/maths/Color.h"
#include "engine/maths/Maths.h"
#include "engine/records/SerializableDictionary.h"
#include "world/hexes/ResourceType.h"

#include <array>
#include <vector>

class HexResource;

struct ResourceTypeSettings {
    ModelName Model;
    bool RotateForRandom = true; ///< Any way round will do.
    Vec3 DefaultEulerAngles{0};  ///< For a model that has a front.
    float Sway = 0;              ///< How many degrees such a model may turn to either side.
    std::vector<Color> Materials;

    static constexpr std::array REQUIRED_FIELDS{"Model"};
};
BOOST_DESCRIBE_STRUCT(ResourceTypeSettings, (), (Model, RotateForRandom, DefaultEulerAngles, Sway, Materials))

/// The look of each resource.
struct ResourceTypes {
    SerializableDictionary<ResourceType, ResourceTypeSettings> Resources;

    /// A new model of the resource.
    HexResource& GetResource(ResourceType type) const;
};
BOOST_DESCRIBE_STRUCT(ResourceTypes, (), (Resources))
