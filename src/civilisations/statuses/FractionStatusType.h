#pragma once

#include <boost/describe/enum.hpp>

/// The lasting effects that a civilisation can be under. Saved as numbers.
enum class FractionStatusType {
    GreatRuler,
    Plague,
    Starvation,
    Fire,
};
BOOST_DESCRIBE_ENUM(FractionStatusType, GreatRuler, Plague, Starvation, Fire)
