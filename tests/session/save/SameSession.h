#pragma once

#include "engine/records/Records.h"
#include "session/save/SessionData.h"

#include <gtest/gtest.h>

#include <map>

/// The record as text, with each unit known by its hex, since a restored unit has a new ID.
inline std::string ComparableText(SessionData session)
{
    std::map<std::string, std::string> hexOfUnit;
    for (SerializableUnit& unit : session.Units)
        hexOfUnit[std::exchange(unit.ID, "")] = unit.HexId;

    const auto renameArmy = [&hexOfUnit](SerializableCity& city) {
        for (std::string& id : city.Units)
            id = hexOfUnit.at(id);
    };
    const auto renameArmies = [&renameArmy](SerializableCivilization& civilization) {
        renameArmy(civilization.Capital);
        std::ranges::for_each(civilization.Cities, renameArmy);
    };
    std::ranges::for_each(session.AliveCivilizations, renameArmies);
    renameArmies(session.Neutral);
    return ToJson(session);
}

/// Shows only the surroundings of the first difference: a session is a great deal of text.
inline testing::AssertionResult IsSameSession(const SessionData& saved, const SessionData& restored)
{
    const std::string expected = ComparableText(saved);
    const std::string actual = ComparableText(restored);
    if (expected == actual)
        return testing::AssertionSuccess();

    const size_t place = std::ranges::mismatch(expected, actual).in1 - expected.begin();
    const size_t from = place - std::min<size_t>(place, 200);
    return testing::AssertionFailure() << "\nsaved:    " << expected.substr(from, 300)
                                       << "\nrestored: " << actual.substr(from, 300);
}
