#pragma once

#include <boost/describe.hpp>

struct DiplomacySettings {
    int UnlockEmbassyRange = 2; ///< The rings that an embassy reveals around the partner's capital.
};
BOOST_DESCRIBE_STRUCT(DiplomacySettings, (), (UnlockEmbassyRange))
