/*
 * Draws a number between 0 and 100 and succeeds when it falls below the percentage.
 */
#pragma once

#include "engine/core/Random.h"

class ChanceUtility {
public:
    static bool ChanceOf(float percent) { return Random::Range(0.0F, 100.0F) < percent; }
};
