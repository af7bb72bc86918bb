#pragma once

#include "metakit/items/Item.h"

#include <utility>

struct QuadraticFunction {
    float a = 0;
    float b = 0;
    float c = 0;

    float Value(float x) const { return c + (b * x + x * x * a); }

    /// Where the curve has the value; nothing when it never does. A flat curve answers with the value itself.
    std::optional<float> GetPositiveRootFor(float value) const;
};
BOOST_DESCRIBE_STRUCT(QuadraticFunction, (), (a, b, c))

/// Points on the trophy road.
struct RoadProgress {
    int x = 0; ///< Where the current level starts.
    int y = 0; ///< Collected.
    int z = 0; ///< Where the next level starts.

    bool operator==(const RoadProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(RoadProgress, (), (x, y, z))

struct TrophyRoadConfig {
    std::string saveKey;
    std::vector<Item> rewards;      ///< By level. The first belongs to the starting level and is never claimed.
    QuadraticFunction requirements; ///< From a level to the points at which it starts.

    /// The points at which the level and the next one start.
    std::pair<int, int> GetLevelBounds(int level) const;
    RoadProgress GetLevelBoundsVec3(int level) const;
    const Item* GetRewardForLevel(int level) const;
};
BOOST_DESCRIBE_STRUCT(TrophyRoadConfig, (), (saveKey, rewards, requirements))
