#pragma once

#include "engine/maths/Maths.h"

// Arithmetic on amounts and weights, which stops at the ends of int's range.

inline int SaturatedSum(int one, int other)
{
    return TruncateToInt(static_cast<double>(one) + other);
}

inline int SaturatedDifference(int one, int other)
{
    return TruncateToInt(static_cast<double>(one) - other);
}

inline int SaturatedProduct(int one, int other)
{
    return TruncateToInt(static_cast<double>(one) * other);
}
