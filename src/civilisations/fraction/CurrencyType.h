#pragma once

#include <boost/describe/enum.hpp>

/// Gold buys things; points rank the civilisations.
enum class CurrencyType {
    Gold,
    Point,
};
BOOST_DESCRIBE_ENUM(CurrencyType, Gold, Point)
