/*
 * Holds ranges that draw random values from themselves, with their ends open to reflection.
 */
#pragma once

#include "engine/core/Random.h"

#include <boost/describe.hpp>

/// A range of whole numbers, both ends included.
struct MinMaxValue {
    int Min = 0;
    int Max = 0;

    int Count() const { return Max - Min; }
    // The whole-number draw leaves out its upper end, so adding 1 lets Max come up: 2 to 5 draws
    // from Range(2, 6).
    int Value() const { return Random::Range(Min, Max + 1); }
};
BOOST_DESCRIBE_STRUCT(MinMaxValue, (), (Min, Max))

struct MinMaxFloatValue {
    float Min = 0;
    float Max = 0;

    float Count() const { return Max - Min; }
    bool InRange(float value) const { return Min <= value && value <= Max; }
    float Value() const { return Random::Range(Min, Max); }

    bool operator==(const MinMaxFloatValue&) const = default;
};
BOOST_DESCRIBE_STRUCT(MinMaxFloatValue, (), (Min, Max))
