/*
 * Waits for the session to be installed, since the human's progress is looked up only then, and
 * from there on rewrites the label whenever the limits change.
 */
#include "interface/technology/DisplayLimits.h"

#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/technology/FractionProgress.h"
#include "framework/text/StringUtility.h"
#include "session/setup/SessionInstall.h"
#include "session/turns/PlayersManager.h"

void DisplayLimits::Awake()
{
    Container::Resolve<SessionInstall>().SessionInstalled.SubscribeOnce(
        *this, [this] { Follow(Container::Resolve<PlayersManager>().Player().Fraction().Progress()); });
}

void DisplayLimits::Follow(FractionProgress& progress)
{
    progress.LimitsUpdated.Subscribe(*this, [this, &progress] { Display(progress); });
    // The subscription brings only later changes, so the present state is drawn by hand.
    Display(progress);
}

void DisplayLimits::Display(const FractionProgress& progress)
{
    const Color color = FromQt(progress.OutOfLimits() ? *_outOfLimitsColor : *_defaultColor);
    // Only the first number is coloured; the slash and the number per turn keep the label's own
    // colour.
    const std::string learnt = StringUtility::GetColoredString(std::to_string(progress.TechLimitLeft()), color);
    _text->SetText(fmt::format("{}/{}", learnt, progress.TechLimitPerTurn()));
}
