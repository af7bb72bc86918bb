#pragma once

#include "framework/utilities/MinMaxValue.h"

#include <boost/describe.hpp>

/// What a spy's attack on a city brings.
struct SpySettings {
    MinMaxValue AttackCityIncome;
};
BOOST_DESCRIBE_STRUCT(SpySettings, (), (AttackCityIncome))
