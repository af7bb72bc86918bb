#pragma once

#include <boost/describe.hpp>

#include <optional>

/// What the world events carry from one step to the next, so that leaving and continuing changes nothing about when
/// the next one comes, which way its luck leans, and which world it comes from. A save from before they were kept
/// has none of it, and the game draws it anew.
struct EventsData {
    std::optional<int> RemainingSteps; ///< None in a session whose events are off.
    float CurrentValue = 0;            ///< The luck that the human is owed.
    std::optional<int> PressetIndex;   ///< In the settings' list of presets.
};
BOOST_DESCRIBE_STRUCT(EventsData, (), (RemainingSteps, CurrentValue, PressetIndex))
