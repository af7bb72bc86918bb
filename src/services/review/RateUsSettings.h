#pragma once

#include <boost/describe.hpp>

#include <string>

struct RateUsSettings {
    static constexpr const char* NAME = "services/RateUsSettings";

    std::string URL;          ///< The game's page in its store; empty while it has none.
    float RateUsDelaySec = 0; ///< Until a player who declined is asked again.
};
BOOST_DESCRIBE_STRUCT(RateUsSettings, (), (URL, RateUsDelaySec))
