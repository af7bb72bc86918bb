/*
 * Goes through the main menu with its own buttons: setting up a game, flipping the switches,
 * continuing from a damaged save and leaving the application. Results are read from the choices,
 * from the game that starts and from files in the data folder, where the event log and the
 * reminders are written. Most tests begin with Open, which launches the game and waits for the
 * menu.
 */
#include "civilisations/fraction/Fraction.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "framework/storage/Persistence.h"
#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"
#include "platform/services/LocalEventLog.h"
#include "platform/services/LocalNotificationService.h"
#include "services/settings/InGameSettings.h"
#include "session/save/SaveManager.h"
#include "session/turns/PlayersManager.h"
#include "support/GameplayTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Menu : public GameplayTest {
protected:
    // May be called again within a test: the game launches anew and finds the settings that the
    // earlier launch stored.
    void Open()
    {
        Launch(Options).FrameSeconds = 1.0F / 30;
        Settings().TutorialSettings->SkipTutorial = true;
        WaitUntil([this] { return Shows("newGame"); });
    }

    void PressUntil(const QString& arrow, const std::function<bool()>& isChosen)
    {
        // Ten presses are the limit, so a choice that never comes up fails the test instead of
        // looping for ever.
        for (int presses = 0; presses < 10 && !isChosen(); ++presses)
            Press(arrow);
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(isChosen()) << arrow.toStdString();
    }

    std::vector<std::string> LoggedEvents(std::string_view name) const
    {
        // A log that does not exist yet counts as empty. Lines without the name are dropped, among
        // them the empty one after a final line break.
        std::vector<std::string> lines = Split(ReadFile(DataFolder() / LocalEventLog::FILE_NAME).value_or(""), '\n');
        std::erase_if(lines, [name](const std::string& line) { return line.find(name) == std::string::npos; });
        return lines;
    }

    std::vector<std::string> ReminderTimes() const
    {
        // Throws if no reminders have been written, so the application must have lost its focus
        // before this is called.
        const std::string text = ReadFile(DataFolder() / LocalNotificationService::FILE_NAME).value();
        std::vector<std::string> times;
        for (const ScheduledNotification& reminder : FromJson<std::vector<ScheduledNotification>>(text))
            times.push_back(reminder.DeliveryTime);
        return times;
    }
};

TEST_F(Menu, TheGameThatStartsIsTheOneThatWasSetUp)
{
    Open();
    EXPECT_FALSE(Shows("continue"));
    Press("newGame");
    PressUntil("cultureNext", [] { return Choices().SelectedCulture() == FractionType::None; });
    // One step back from None leads to China, which is what the started game is checked for.
    Press("culturePast");
    Press("chooseCulture");

    PressUntil("playersNext", [] { return Choices().SelectedPlayersCount() == 0; });
    // From 0, one press leads to 2 and not to 1, hence the two civilisations expected below.
    Press("playersNext");
    PressUntil("difficultyPast", [] { return Choices().SelectedDifficulty() == AIType::Hard; });
    PressUntil("mapNext", [] { return Choices().SelectedMapType() == MapType::Bay; });
    PressUntil("modeNext", [] { return Choices().SelectedGameMode() == GameMode::None; });
    PressUntil("epochNext", [] { return Choices().SelectedEpoch() == 1; });
    // Going back and forth between the pages must not reset what was chosen on either of them.
    Press("worldBack");
    Press("chooseCulture");
    Press("startGame");
    WaitUntil([this] { return Shows("endTurn") && !GameInstance::IsLoading(); });

    EXPECT_EQ(Human().CultureType(), FractionType::China);
    EXPECT_EQ(Get<PlayersManager>().Fractions().size(), 2U);
    EXPECT_EQ(Rival().Serialize().AIType, AIType::Hard);
    EXPECT_EQ(Get<SaveManager>().CurrentMapType(), MapType::Bay);
    // The later epoch shows as turns that count as already played: the second entry of the epochs'
    // start turns.
    EXPECT_EQ(Turns().PreSteps(), Choices().EpochStartTurns().at(1));
    // The start is logged as four events in this order, and a mode left at None appears there as
    // random.
    EXPECT_THAT(LoggedEvents("game_start"), ElementsAre(HasSubstr("fraction_china"), HasSubstr("map_bay"),
                                                        HasSubstr("game_mode_random"), HasSubstr("game_number")));
}

TEST_F(Menu, TheCountOfCivilisationsSkipsOneAndWrapsBothWays)
{
    Open();
    Press("newGame");
    Press("chooseCulture");
    PressUntil("playersNext", [] { return Choices().SelectedPlayersCount() == 0; });
    // Each row begins and ends at 0, so the backward row starts where the forward one stopped. The
    // value 1 is left out in both directions, since a game needs an opponent.
    for (const auto& [arrow, expected] : {std::pair{"playersNext", std::vector{2, 3, 4, 5, 6, 0}},
                                          std::pair{"playersPast", std::vector{6, 5, 4, 3, 2, 0}}}) {
        std::vector<int> counts;
        for (size_t press = 0; press < expected.size(); ++press) {
            Press(arrow);
            counts.push_back(Choices().SelectedPlayersCount());
        }
        EXPECT_EQ(counts, expected) << arrow;
    }
}

TEST_F(Menu, TheSwitchesAreRememberedOneByOne)
{
    const auto switches = [] {
        return std::array{InGameSettings::MusicActive(), InGameSettings::SoundActive(), InGameSettings::HapticActive()};
    };
    Open();
    EXPECT_THAT(switches(), ElementsAre(true, true, true));
    // The first press opens the settings; the other two each flip one switch, so all on becomes
    // off, on, off.
    for (const char* button : {"settings", "music", "haptics"})
        Press(button);

    Open();
    EXPECT_THAT(switches(), ElementsAre(false, true, false));
    // Music flips back on and sound goes off, while haptics stays off from the launch before: each
    // switch is stored by itself.
    for (const char* button : {"settings", "music", "sound"})
        Press(button);

    Open();
    EXPECT_THAT(switches(), ElementsAre(true, false, false));
}

TEST_F(Menu, ADamagedSaveLeadsBackWithAMessageAndIsNotOfferedAgain)
{
    // The JSON breaks off after its first key. The file exists, so the menu still offers to
    // continue, and only loading it reveals the damage.
    WriteFileAtomically(DataFolder() / SaveManager::GetSaveName(), R"({"HexesPairs": )");
    Open();
    Press("continue");
    WaitUntil([this] { return Shows("popupMessage"); });
    EXPECT_EQ(TextOf("popupMessage"), Locale::GetText("SID_LOAD_FAILED"));
    WaitUntil([this] { return !Shows("loadingScreen"); });
    EXPECT_FALSE(Shows("continue"));

    // The menu has to remain usable after the failed load.
    Press("newGame");
    EXPECT_TRUE(Shows("chooseCulture"));
}

TEST_F(Menu, RemindersAreSetForTheUsualHourAndForLaterToday)
{
    using namespace std::chrono;
    Open();
    Time::SetWall(sys_days{2030y / January / 10} + 12h); // Held still, so that no minute turns meanwhile.
    // Today's date at the hour the player usually comes, in local time. It is worked out after the
    // clock has been set, as LocalNow follows that clock.
    const LocalTime visit = floor<days>(LocalNow()) + hours{Persistence::GetMostVisitedTime()};
    const auto after = [visit](int count) { return FormatTime(visit + days{count}, ISO_TIME_FORMAT); };
    // Cut off at the minutes, because this reminder is compared by its beginning only.
    const std::string sameDay = FormatTime(LocalNow() + 8h, "yyyy-MM-ddTHH:mm");

    // Losing the focus is what sets the reminders: four at the usual hour, after 1, 2, 3 and 7
    // days, and a last one eight hours from now.
    Application::Get().SetFocus(false);
    EXPECT_THAT(ReminderTimes(), ElementsAre(after(1), after(2), after(3), after(7), testing::StartsWith(sameDay)));
}

} // namespace
