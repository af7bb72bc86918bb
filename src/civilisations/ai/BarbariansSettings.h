/*
 * Holds a camp's loot and the keys of three messages about barbarians. Texts are looked up from
 * their keys at each call.
 */
#pragma once

#include "framework/text/LocaleKey.h"

#include <boost/describe.hpp>

#include <array>
#include <string>

/// What the human is told about the barbarians, and what their camps hold.
struct BarbariansSettings {
    // The name is a plain string, so renaming the member means changing it here too.
    static constexpr std::array REQUIRED_FIELDS{"LootReward"};

    float LootReward = 30;
    LocaleKey InvadeMessage{"SID_THE_BARBARIANS_INVADED_CITY"};
    LocaleKey BarbariansComingMessage{"SID_THE_BARBARIANS_ARE_COMING"};
    LocaleKey BarbariansCityCaptured{"SID_YOU_DESTROY_THE_BARBARIANS"};

    std::string InvadeMessageLocale() const { return InvadeMessage.Text(); }
    std::string BarbariansComingMessageLocale() const { return BarbariansComingMessage.Text(); }
    std::string BarbariansCityCapturedLocale() const { return BarbariansCityCaptured.Text(); }
    std::string GetBarbarinasCaptureMessage() const;
};
// A new field must be listed here as well, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(BarbariansSettings, (),
                      (LootReward, InvadeMessage, BarbariansComingMessage, BarbariansCityCaptured))
