#pragma once

#include "engine/maths/Maths.h"

#include <algorithm>
#include <cmath>
#include <vector>

/// The value that this share of all do not exceed, to two decimals; 0 when there are none.
inline float Percentile(std::vector<float> values, float share)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<float>(values.size())));
    return static_cast<float>(RoundHalfEven(values[rank - 1], 2));
}
