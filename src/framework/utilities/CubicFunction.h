/*
 * Evaluates a cubic polynomial whose four coefficients are open to reflection through
 * Boost.Describe.
 */
#pragma once

#include <boost/describe.hpp>

struct CubicFunction {
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;

    float Value(float x) const { return a * x * x * x + b * x * x + c * x + d; }
};
BOOST_DESCRIBE_STRUCT(CubicFunction, (), (a, b, c, d))
