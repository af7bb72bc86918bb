#pragma once

#include "engine/assets/Sprite.h"
#include "engine/maths/Color.h"
#include "engine/records/SerializableDictionary.h"
#include "world/hexes/CellType.h"

#include <vector>

struct CellTypeSettings {
    std::vector<Color> Materials; ///< Each hex takes one of them.
    ModelName Scenery;            ///< The mountain, or what dresses bare land.
};
BOOST_DESCRIBE_STRUCT(CellTypeSettings, (), (Materials, Scenery))

/// The look of each terrain.
struct CellTypes {
    SerializableDictionary<CellType, CellTypeSettings> CellSettings;
};
BOOST_DESCRIBE_STRUCT(CellTypes, (), (CellSettings))
