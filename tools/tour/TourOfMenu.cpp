/*
 * The two chapters that lead from the title to a first turn, one through the lessons and one
 * through the menu's dialogs and the choices for a new game. Each dialog is closed before the next
 * is opened, as a covered button cannot be pressed.
 */
#include "autoplay/Pupil.h"
#include "engine/assets/Assets.h"
#include "framework/ui/base/QtConversions.h"
#include "platform/services/HouseAdService.h"
#include "services/review/RateUsController.h"
#include "services/review/RateUsSettings.h"
#include "tour/Tour.h"

namespace {

/// As many as the longest of the world's selectors offers.
constexpr int WORLD_CHOICES = 6;

} // namespace

void Tour::WalkFirstLaunch()
{
    StopAt("title", "play");

    Pupil pupil(_driver);
    pupil.PressPlay();
    // The visitor gets the same two names again and again, once for each lesson, and must tell
    // them apart itself if it needs to.
    while (pupil.WaitForLesson()) {
        StopAt(_driver.Find("dialogue") ? "line" : "pointer");
        pupil.Tap();
    }
    StopAt("left-alone", "endTurn");
}

void Tour::WalkMenu()
{
    OpenMenu();
    StopAt("title", "newGame");

    Press("settings");
    StopAt("settings", "music");
    Press("settingsClose");

    // The answer is of no use to the tour, so the callback does nothing.
    Get<HouseAdService>().ShowConsentForm([](std::optional<AdError>) {});
    StopAt("consent", "consentAllow");
    Press("consentAllow");

    // The shipped game names no page for a rating, and does not ask for one without it.
    Assets::Load<RateUsSettings>(RateUsSettings::NAME).URL = "https://example.org/stonevale";
    Get<RateUsController>().ReRateUsRoutine();
    StopAt("rate-us", "rateUs");
    Press("rateNo");

    Press("newGame");
    ShowCultures();
    Press("chooseCulture");
    ShowWorldChoices();

    Press("startGame");
    // Comes before the wait, while the loading screen may still be up. No item is named, so
    // nothing is checked.
    StopAt("loading");
    WaitUntil([this] { return !_driver.Find("loadingScreen"); });
    _driver.Wait(1);
    StopAt("first-turn", "endTurn");
}

void Tour::ShowCultures()
{
    // The loop ends on the culture it began with, so going round does not change the selection. It
    // has to test at the end, because at the start the two are equal.
    const FractionType first = Choices().SelectedCulture();
    do {
        StopAt("culture-" + ToQt(EnumName(Choices().SelectedCulture())), "chooseCulture");
        Press("cultureNext");
    } while (Choices().SelectedCulture() != first);
}

void Tour::ShowWorldChoices()
{
    for (int i = 0; i < WORLD_CHOICES; ++i) {
        StopAt("world-" + ToQt(EnumName(Choices().SelectedMapType())), "startGame");
        // All selectors move on together, which takes six stops instead of one for every
        // combination. They move once more after the last stop, and the game starts with what that
        // gives.
        for (const char* selector : {"difficultyNext", "playersNext", "mapNext", "modeNext", "epochNext"})
            _driver.Press(selector);
    }
}
