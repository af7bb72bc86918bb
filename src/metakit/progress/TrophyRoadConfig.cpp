/*
 * Converts between levels and points through the requirement curve, in both directions, and looks
 * up the reward for a level.
 */
#include "metakit/progress/TrophyRoadConfig.h"

#include "engine/maths/Maths.h"

#include <cmath>

std::optional<float> QuadraticFunction::GetPositiveRootFor(float value) const
{
    if (a == 0)
        return b == 0 ? value : (value - c) / b;
    const float discriminant = b * b - 4 * a * (c - value);
    if (discriminant < 0)
        return std::nullopt;
    // With a = 10, b = 0 and c = 0, 90 points give a discriminant of 3600 and a root of 60 / 20 =
    // 3.
    const float root = (std::sqrt(discriminant) - b) / (2 * a);
    // When a is negative the first root is the smaller one, so the other may still be positive.
    return root >= 0 ? root : (-b - std::sqrt(discriminant)) / (2 * a);
}

std::pair<int, int> TrophyRoadConfig::GetLevelBounds(int level) const
{
    const auto startOf = [this](float x) { return TruncateToInt(RoundHalfEven(requirements.Value(x))); };
    // Both ends use the same rounding, so one level ends exactly where the next starts.
    return {startOf(static_cast<float>(level)), startOf(static_cast<float>(level) + 1)};
}

RoadProgress TrophyRoadConfig::GetLevelBoundsVec3(int level) const
{
    const auto [start, next] = GetLevelBounds(level);
    return {start, start, next};
}

const Item* TrophyRoadConfig::GetRewardForLevel(int level) const
{
    return level >= 0 && level < std::ssize(rewards) ? &rewards[level] : nullptr;
}
