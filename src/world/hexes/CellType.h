/*
 * Sorts terrain into water, mountain and land, and gives each kind its navigation tag. Water and
 * mountain types are listed by name, and land is whatever remains apart from `None`. A newly added
 * type therefore counts as land until it is put in one of those lists.
 */
#pragma once

#include <boost/describe.hpp>

/// A hex's terrain.
enum class CellType {
    None,
    Meadow,
    Plain,
    Snow,
    Desert,
    Shallow,
    Ocean,
    MountPlain,
    MountDesert,
    MountSnow,
    MountMedow,
    Sea,
};
// Repeats the enumerators by hand. One that is left out here is unknown to code that looks names
// up through Boost.Describe.
BOOST_DESCRIBE_ENUM(CellType, None, Meadow, Plain, Snow, Desert, Shallow, Ocean, MountPlain, MountDesert, MountSnow,
                    MountMedow, Sea)

/// The navigation graph's tags, by which walkers tell where they may go.
inline constexpr int LAND_TAG = 6;
inline constexpr int SHALLOW_TAG = 7;
inline constexpr int OCEAN_TAG = 8;
inline constexpr int SEA_TAG = 9;
inline constexpr int MOUNTAIN_TAG = 10;

constexpr bool IsWaterCell(CellType type)
{
    return type == CellType::Shallow || type == CellType::Sea || type == CellType::Ocean;
}

constexpr bool IsMountainCell(CellType type)
{
    return type == CellType::MountPlain || type == CellType::MountDesert || type == CellType::MountSnow ||
           type == CellType::MountMedow;
}

constexpr bool IsLandCell(CellType type)
{
    return type != CellType::None && !IsWaterCell(type) && !IsMountainCell(type);
}

/// 0 for `None`.
constexpr int GraphTagOf(CellType type)
{
    // Meadow falls to the default and gets 6, MountSnow gets 10. A new water type needs its own
    // case, or it would be tagged as land.
    switch (type) {
    case CellType::None: return 0;
    case CellType::Shallow: return SHALLOW_TAG;
    case CellType::Ocean: return OCEAN_TAG;
    case CellType::Sea: return SEA_TAG;
    default: return IsMountainCell(type) ? MOUNTAIN_TAG : LAND_TAG;
    }
}
