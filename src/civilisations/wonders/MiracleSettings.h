/*
 * Holds the localised message announcing a finished wonder, and fills in who built what when it is
 * needed.
 */
#pragma once

#include "framework/text/LocaleKey.h"

#include <boost/describe.hpp>

class Fraction;
struct HexUpgrade;

struct MiracleSettings {
    LocaleKey WhenBuiltNotify{"SID_HAS_BEEN_BUILD"};

    std::string GetBuiltNotify(const HexUpgrade& wonder, const Fraction& builder) const;
};
BOOST_DESCRIBE_STRUCT(MiracleSettings, (), (WhenBuiltNotify))
