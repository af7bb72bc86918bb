/*
 * Holds the timings and messages for the end of a game, which StepByStepManager reads when it
 * announces the result. Each accessor asks its key for the text at the moment of the call.
 */
#pragma once

#include "framework/text/LocaleKey.h"

#include <boost/describe.hpp>

#include <array>

/// How the end of a game is announced.
struct FinalSettings {
    // These are plain strings, so renaming a member means changing its name here too. The message
    // keys are not listed, as they carry usable defaults.
    static constexpr std::array REQUIRED_FIELDS{"DeleyBeforeLeaderboard", "ConfettiDuration"};

    float DeleyBeforeLeaderboard = 0;
    float ConfettiDuration = 0;
    LocaleKey WinDominationMessage{"SID_WIN_DOMINATION"};
    LocaleKey WinGlorynMessage{"SID_WIN_GLORY"};
    LocaleKey LoseDominationMessage{"SID_LOSE_DOMITANION"};
    LocaleKey LoseGloryMessage{"SID_LOSE_GLORY"};

    std::string WinDominationMessageLocale() const { return WinDominationMessage.Text(); }
    std::string WinGlorynMessageLocale() const { return WinGlorynMessage.Text(); }
    std::string LoseDominationMessageLocale() const { return LoseDominationMessage.Text(); }
    std::string LoseGloryMessageLocale() const { return LoseGloryMessage.Text(); }
};
BOOST_DESCRIBE_STRUCT(FinalSettings, (),
                      (DeleyBeforeLeaderboard, ConfettiDuration, WinDominationMessage, WinGlorynMessage,
                       LoseDominationMessage, LoseGloryMessage))
