/*
 * Drives the screen of a running game through its buttons and checks both what it shows and what
 * happened in the game: ending turns, upkeep, gold, wounds, fog, pausing, saving and the end of a
 * match. Nearly all tests start on one small map, act, and then step some frames or wait for a
 * turn, since coins, popups and the other players need time. Much is read from visible items by
 * object name and property name, so renaming either in the interface breaks these checks.
 */
#include "engine/scene/SceneObject.h"
#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"
#include "interface/maintenance/MaintenanceRewardPanel.h"
#include "interface/wallet/UIWallet.h"
#include "session/save/SaveManager.h"
#include "session/turns/MaintenanceRewardSettings.h"
#include "support/GameplayTest.h"
#include "world/combat/UnitFight.h"
#include "world/units/UnitSettings.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The named hexes are how tests point at places. `near` and `south` lie beside the home city,
// while `hidden` lies by the rival's, at the far end of the valley.
constexpr std::string_view VALLEY = R"(
m  m       m       m       m  m  m  m  m         m
  m  m@:home m:near  m:far   m  m  m  m  m@:rival  m
m  m       m:south m       m  m  m  m  m:hidden  m
)";

class GameplayScreen : public GameplayTest {
protected:
    // Compares with the translated caption, so it holds in whichever language the game runs.
    bool TurnButtonSays(const char* key) { return Button("endTurn").Caption() == Locale::GetText(key); }

    /// One property of every visible item of that name.
    std::vector<std::string> Read(const QString& name, const char* property)
    {
        // An empty result means that no such item is visible. A property that an item does not
        // have reads as an empty string and still adds an entry.
        std::vector<std::string> values;
        for (const QQuickItem* item : Driver().VisibleItems()) {
            if (item->objectName() == name)
                values.push_back(item->property(property).toString().toStdString());
        }
        return values;
    }

    /// Leaves nothing for the button to offer, and presses it.
    void PressEndTurn()
    {
        // Each press visits one waiting unit or city, and the caption changes once none is left.
        while (TurnButtonSays("SID_NEXT_UNIT") || TurnButtonSays("SID_NEXT_CITY"))
            Press("endTurn");
        // Returns without waiting for the turn to pass, as the upkeep warning may hold it; callers
        // follow up with WaitForTurn where the turn should go on.
        Driver().Press("endTurn");
    }

    void WaitForTurn(int turn)
    {
        // The number alone is not enough: the rival and the barbarians have steps of their own,
        // and the next press needs the human's.
        WaitUntil([turn] { return Turns().CurrentTurn() == turn && Turns().IsHumanStepOpen(); });
    }

    /// Its health changes only by what the test does.
    Unit& PlaceWithoutHealing()
    {
        // Set before the unit is placed, so that the unit is made from the changed settings.
        Assets::Load<UnitSettings>("units/Warrior").Info.HealPerTurn = 0;
        return Place(UnitType::Warrior, "near", Human());
    }

    Unit& KeepAnArmyBeyondOurMeans()
    {
        Unit& unit = PlaceWithoutHealing();
        // An upkeep of 50 against no gold cannot be paid, which brings up the warning when the
        // turn is ended.
        unit.SetMaintenance(50);
        SetGold(0);
        return unit;
    }
};

} // namespace

TEST_F(GameplayScreen, TheTurnButtonVisitsEachUnitAndCityOnceBeforeItEndsTheTurn)
{
    Start("m@:home m:near m:far m#:town m m m m m m@:rival", {.Gold = 100});
    Place(UnitType::Warrior, "near", Human());
    Place(UnitType::Warrior, "town", Human()).PrivatizeCity();
    PlayRound();
    // The loop below counts on two units and two cities, so it would make no sense with fewer.
    ASSERT_EQ(Human().CitiesCount(), 2);

    // The second pass shows that the visits start afresh in each turn. Four presses go to the two
    // units and then the two cities, and only the fifth ends the turn.
    for (const int turn : {1, 2}) {
        for (const char* key : {"SID_NEXT_UNIT", "SID_NEXT_UNIT", "SID_NEXT_CITY", "SID_NEXT_CITY"}) {
            EXPECT_TRUE(TurnButtonSays(key)) << key;
            Press("endTurn");
        }
        EXPECT_TRUE(TurnButtonSays("SID_END_TURN"));
        Driver().Press("endTurn");
        WaitForTurn(turn + 1);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(GameplayScreen, TheTurnAndPauseButtonsRestWhileOthersMove)
{
    Start(VALLEY);
    std::vector<int> liveButtons;
    // Adds up the two buttons as each player's step begins: 0 means that neither reacts, 2 that
    // both do, and 1 would show that they disagree. Subscribing after Start keeps the human's
    // opening step out of the list.
    Turns().AfterPlayerStartStep.Subscribe(
        *this, [&] { liveButtons.push_back(int{Button("endTurn").Reacts()} + int{Button("pause").Reacts()}); });
    PressEndTurn();
    WaitForTurn(1);
    EXPECT_THAT(liveButtons, ElementsAre(0, 0, 2)); // the rival, the barbarians, the human
}

TEST_F(GameplayScreen, TheTurnButtonPassesOverAUnitThatHasDied)
{
    Start(VALLEY);
    Unit& unit = Place(UnitType::Warrior, "near", Human());
    PlayRound();
    // The unit dies after the new turn has opened, when it still waits for its visit. The pause
    // that follows gives it time to disappear before the button is tried.
    unit.Kill();
    Driver().Wait(3);
    PressEndTurn();
    WaitForTurn(2);
    EXPECT_THAT(Read("unitWidget", "health"), IsEmpty());
}

TEST_F(GameplayScreen, TheUpkeepWarningHoldsTheTurnUntilItIsAnswered)
{
    Start(VALLEY);
    const Handle<Unit> unit = &KeepAnArmyBeyondOurMeans();
    const int health = unit->GetUnitInfo().CurrentHealth;
    PressEndTurn();
    // Long enough for the turn to pass if the warning did not hold it.
    Driver().Wait(3);
    EXPECT_EQ(Turns().CurrentTurn(), 0);
    EXPECT_FALSE(Button("endTurn").Reacts());

    Press("upkeepDecline");
    WaitForTurn(1);
    // Healing is switched off for this unit, so declining costs exactly this much and nothing
    // hides the loss.
    const int wounded = health - Settings().MaintenanceRewardSettings->DamageOnCancel;
    EXPECT_EQ(unit->GetUnitInfo().CurrentHealth, wounded);

    PressEndTurn();
    WaitUntil([this] { return Shows("upkeepWarning"); });
    Get<MaintenanceRewardPanel>().ApplyReward();
    WaitForTurn(2);
    Get<MaintenanceRewardPanel>().ApplyReward(); // a late answer from the ad
    Driver().Wait(3);
    EXPECT_EQ(Turns().CurrentTurn(), 2);
    // The amount equals one reward although ApplyReward ran twice, and the unit keeps its health
    // from the declined turn: the reward spares it a second loss.
    EXPECT_EQ(Gold(), Settings().MaintenanceRewardSettings->GoldReward);
    EXPECT_EQ(unit->GetUnitInfo().CurrentHealth, wounded);
}

TEST_F(GameplayScreen, TheIncomeBreakdownSignsBothFigures)
{
    Start(VALLEY);
    Press("gold");
    WaitUntil([this] { return Shows("walletInfo"); });
    // Even an upkeep of zero keeps its minus sign.
    EXPECT_THAT(Read("upkeepFigure", "text"), ElementsAre("-0"));

    Get<UIWallet>().SetGoldIncome(4.5F, 2);
    EXPECT_THAT(Read("incomeFigure", "text"), ElementsAre("+4.5"));
    EXPECT_THAT(Read("upkeepFigure", "text"), ElementsAre("-2"));
}

TEST_F(GameplayScreen, CoinsAreCreditedAsTheyLandEvenWhenTheirSourceIsGone)
{
    Start(VALLEY);
    for (const float gain : {0.0F, 2.25F, 12.5F, 103.0F}) {
        SetGold(10);
        SceneObject& source = Hex("near").Object().CreateChild("Source");
        Human().AddCurrency(&source, CurrencyType::Gold, gain);
        // The source goes before a single frame has passed, so the coins have to fly on without
        // the object they came from.
        source.Destroy();
        // Gold is credited on landing, not on the call: nothing has arrived after one frame,
        // everything within two seconds, fractions included, as in 10 + 2.25 = 12.25.
        Driver().Step();
        EXPECT_EQ(Gold(), 10);

        Driver().Wait(2);
        EXPECT_FLOAT_EQ(Gold(), 10 + gain);
        // More text follows the amount, so only the start is compared. The space marks the end of
        // the number and keeps a longer one with the same first digits from passing.
        EXPECT_THAT(TextOf("goldText"), StartsWith(StringUtility::GetShortenStringValue(10 + gain) + " "));
    }
}

TEST_F(GameplayScreen, WoundsInOneFrameMakeOnePopupThatOutlivesTheUnit)
{
    Start(VALLEY);
    Unit& unit = PlaceWithoutHealing();
    const int health = unit.GetUnitInfo().CurrentHealth;
    Driver().Wait(1);
    // Both wounds fall into the same frame, so they add up to one popup of -3 instead of showing
    // as -1 and -2.
    unit.GetUnitFight().Wound(1);
    unit.GetUnitFight().Wound(2);
    Driver().Step(2);
    EXPECT_THAT(Read("healthPopup", "text"), ElementsAre("-3"));
    EXPECT_THAT(Read("unitWidget", "health"), ElementsAre(std::to_string(health - 3)));

    // Lets the first popup fade, so that the count of one below can only mean the new one.
    Driver().Wait(3);
    // As much as the unit had at the start, thus 3 more than it has left, which is sure to kill
    // it.
    unit.GetUnitFight().Wound(health);
    Driver().Step(2);
    EXPECT_EQ(Read("healthPopup", "text").size(), 1U);
    Driver().Wait(3);
    EXPECT_THAT(Read("healthPopup", "text"), IsEmpty());
    EXPECT_THAT(Read("unitWidget", "health"), IsEmpty());
}

TEST_F(GameplayScreen, HealingFloatsOnlyTheHealthThatIsRestored)
{
    Start(VALLEY);
    Unit& whole = Place(UnitType::Legioner, "near", Human());
    Unit& scratched = Place(UnitType::Legioner, "south", Human());
    // Only a unit that could heal more than the single point it lacks proves that the popup shows
    // the restored health and not the healing rate.
    ASSERT_GT(scratched.GetUnitInfo().HealPerTurn, 1);
    const int health = scratched.GetUnitInfo().CurrentHealth;
    Driver().Wait(1);
    scratched.GetUnitFight().Wound(1);
    Driver().Wait(3);
    ASSERT_THAT(Read("healthPopup", "text"), IsEmpty());

    PressEndTurn();
    WaitForTurn(1);
    Driver().Step(2);
    // Exactly one popup: the unit that was whole gets none, not even a +0.
    EXPECT_THAT(Read("healthPopup", "text"), ElementsAre("+1"));
    EXPECT_EQ(whole.GetUnitInfo().CurrentHealth, health);
    EXPECT_EQ(scratched.GetUnitInfo().CurrentHealth, health);
}

TEST_F(GameplayScreen, OverheadWidgetsBetrayNothingInFogAndTakeNoTaps)
{
    Start(VALLEY, {.HasFog = true});
    Place(UnitType::Warrior, "hidden", Rival());
    // With the camera right above the hex, an absent widget can only be due to the fog, not to
    // lying off the screen.
    Get<CameraContolller>().SetPosition(Hex("hidden").Position());
    Driver().Wait(2);
    EXPECT_THAT(Read("unitWidget", "health"), IsEmpty());
    EXPECT_THAT(Read("cityWidget", "cityName"), testing::Not(testing::Contains(City("rival").Name())));

    Get<CameraContolller>().SetPosition(Hex("home").Position());
    Driver().Wait(2);
    EXPECT_THAT(Read("cityWidget", "cityName"), ElementsAre(City("home").Name()));
    // Looks for a widget just off the centre of the city's label. Finding none means that a tap
    // there goes through to the map.
    EXPECT_EQ(Driver().WidgetAt(Widget::CentreOf(*Driver().Find("cityWidget")) + Vec2{0, 5}), nullptr);
}

TEST_F(GameplayScreen, AGameIsPausedLeftAndContinued)
{
    Start(VALLEY, {.Gold = 30});
    Driver().Pointer = GameDriver::Device::Mouse;
    PressEndTurn();
    WaitForTurn(1);
    // What the step opened with, its income included, some of it still in the air: continuing opens it again.
    const std::string gold = StringUtility::GetShortenStringValue(Human().Serialize().GoldCount);
    SetGold(500); // after the turn's save

    Press("pause");
    Press("resume");
    EXPECT_FALSE(Shows("pausePanel"));
    Press("pause");
    Press("exit");
    WaitUntil([this] { return Shows("continue") && !GameInstance::IsLoading(); });
    Press("continue");
    WaitUntil([this] { return Shows("endTurn") && !GameInstance::IsLoading(); });
    Driver().Wait(2);
    // The gold is that of the turn's save, so the 500 set afterwards must be lost.
    EXPECT_THAT(TextOf("goldText"), StartsWith(gold + " "));
    // Turns count from 0 inside the game and from 1 on the screen, so turn 1 reads as 2.
    EXPECT_EQ(TextOf("turnText"), "2");
}

TEST_F(GameplayScreen, ASaveThatFailsIsToldAndThePauseMenuNoLongerSaysThatTheGameIsSaved)
{
    Start(VALLEY);
    const std::string saved = Locale::GetText("SID_SAVED_EVERY_TURN");
    Press("pause");
    EXPECT_EQ(TextOf("saveNote"), saved);
    Press("resume");

    const std::filesystem::path save = DataFolder() / SaveManager::GetSaveName();
    std::filesystem::remove(save);
    // A folder that is not empty now takes the save's path, and no file can be moved over it, so
    // the save of the next turn has to fail.
    std::filesystem::create_directories(save / "in the way");
    PressEndTurn();
    WaitForTurn(1);
    WaitUntil([this] { return Shows("noticeText"); });
    EXPECT_EQ(TextOf("noticeText"), "The game could not be saved. The last save is kept as it was.");
    Press("pause");
    EXPECT_EQ(TextOf("saveNote"), Locale::GetText("SID_SAVE_FAILED_THIS_TURN"));
    EXPECT_NE(TextOf("saveNote"), saved);
    Press("resume");

    // With the way free again, the next turn is saved and the note returns to its usual text.
    std::filesystem::remove_all(save);
    PressEndTurn();
    WaitForTurn(2);
    Press("pause");
    EXPECT_EQ(TextOf("saveNote"), saved);
}

TEST_F(GameplayScreen, TheLastTurnOfGloryLeadsToTheLeaderboardAndTheMenu)
{
    Start(VALLEY, {.Rivals = AIType::Light, .Mode = GameMode::Glory});
    // Two turns are numbers 0 and 1, so the round played below leads straight into the last one.
    Choices().SetTurnsCount(2);
    Rival().AddCurrency(nullptr, CurrencyType::Point, 1000);
    PlayRound();
    // Asking for the turn as well ends the loop if the game moves on without ever showing the
    // last-turn caption.
    while (!TurnButtonSays("SID_LAST_TURN") && Turns().CurrentTurn() == 1)
        Press("endTurn");
    ASSERT_FALSE(Turns().IsStopped());
    Driver().Press("endTurn");

    WaitUntil([this] { return Shows("leaderboard"); });
    EXPECT_FALSE(Shows("endTurn"));
    EXPECT_THAT(Read("leaderboardRow", "place"), ElementsAre("1.", "2."));
    EXPECT_THAT(Read("leaderboardRow", "isHuman"), ElementsAre("false", "true"));

    Press("leaveGame");
    WaitUntil([this] { return Shows("newGame") && !GameInstance::IsLoading(); });
    // A finished match leaves nothing to continue.
    EXPECT_FALSE(Shows("continue"));
    Press("newGame");
    EXPECT_TRUE(Shows("chooseCulture"));
}
