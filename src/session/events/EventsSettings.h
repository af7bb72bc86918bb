#pragma once

#include "framework/utilities/MinMaxValue.h"
#include "session/events/GameEvent.h"

#include <algorithm>
#include <optional>
#include <vector>

/// One flavour of world: the events that can happen in it. Each entry is one ticket of the draw.
struct EventsPresset {
    std::vector<GameEvent*> PositiveEvents;
    std::vector<GameEvent*> NegativeEvents;

    GameEvent& GetEvent(bool isPositive) const { return *Random::Pick(isPositive ? PositiveEvents : NegativeEvents); }
};
BOOST_DESCRIBE_STRUCT(EventsPresset, (), (PositiveEvents, NegativeEvents))

struct EventsSettings {
    MinMaxValue TurnsLimit; ///< Human steps from one roll to the next.

    // For a human too poor for the usual share of its income to come to anything.
    float DefaultSolveCost = 10;
    float DefaultGoldReward = 25;

    std::vector<const EventsPresset*> _pressets;
    std::vector<GameEvent*> RuinsEvents; ///< Shown without a test of whether they can happen.
    std::vector<GameEvent*> AllEvents;   ///< For the developer tools.

    const EventsPresset* _currentPresset = nullptr; ///< The running session's.

    void SelectRandomPresset() { _currentPresset = Random::Pick(_pressets); }
    void SelectPresset(int index) { _currentPresset = _pressets.at(index); }
    /// None while no preset of the list is chosen.
    std::optional<int> CurrentPressetIndex() const
    {
        const auto place = std::ranges::find(_pressets, _currentPresset);
        return place == _pressets.end() ? std::nullopt : std::optional<int>(place - _pressets.begin());
    }
    GameEvent& GetEvent(bool isPositive) const { return _currentPresset->GetEvent(isPositive); }
    GameEvent& GetRuinsEvent() const { return *Random::Pick(RuinsEvents); }
};
BOOST_DESCRIBE_STRUCT(EventsSettings, (),
                      (TurnsLimit, DefaultSolveCost, DefaultGoldReward, _pressets, RuinsEvents, AllEvents))
