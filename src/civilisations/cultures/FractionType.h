#pragma once

#include <boost/describe/enum.hpp>

/// The cultures. `None` is the random choice, `NEUTRAL` the barbarians. Saved as numbers.
enum class FractionType {
    None,
    NEUTRAL,
    Greece,
    Aztec,
    Japan,
    Persia,
    Norway,
    Rome,
    Germany,
    Indian,
    China,
};
BOOST_DESCRIBE_ENUM(FractionType, None, NEUTRAL, Greece, Aztec, Japan, Persia, Norway, Rome, Germany, Indian, China)
