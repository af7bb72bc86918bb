/*
 * Drives the developer tools through their buttons and checks the effect in the running game. A
 * test selects a hex with Tap where the tool needs one, brings the tool up with Open and leaves
 * with Close. ExpectPlayable then plays a round and checks the save, because a change forced into
 * the middle of a game could do its harm later.
 */
#include "civilisations/statuses/FractionStatuses.h"
#include "devtools/cheats/DevGetTool.h"
#include "engine/scene/Scenes.h"
#include "session/events/EventManager.h"
#include "session/events/GameEvent.h"
#include "session/save/SaveCheck.h"
#include "session/turns/PlayersManager.h"
#include "support/GameplayTest.h"
#include "world/combat/FightManager.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexNeighbor.h"

namespace {

constexpr const char* LAND = R"(
    m@:home mo+Mine:mine m:field m:next m m@:rival m m m m m@:rival2
      m     m            m       m      m m        m m m m m:far)";

// As the lists of owners have them.
constexpr int HUMAN = 0;
constexpr int RIVAL = 1;
// StartWithTools names three cultures, which take 0 to 2, so the barbarians follow at 3; adding a
// culture there would shift this number.
constexpr int BARBARIANS = 3;

class Cheats : public GameplayTest {
protected:
    void StartWithTools(bool hasFog = false)
    {
        // Set before Start so that the game begins with the tools; the first test leaves it alone
        // to see a game without them.
        Options.HasDeveloperTools = true;
        Start(LAND,
              {.Cultures{FractionType::Rome, FractionType::Greece, FractionType::Japan}, .Gold = 50, .HasFog = hasFog});
    }

    void Open(const QString& tool)
    {
        // The tool buttons are reached through the pause menu, so pause goes first. Close undoes
        // the two steps in reverse, with the tool's button working as a switch.
        Press("pause");
        Press("cheat" + tool);
    }

    void Close(const QString& tool)
    {
        Press("cheat" + tool);
        Press("resume");
    }

    void Choose(const QString& dropdown, int index)
    {
        Press(dropdown + "Choice");
        // As an accessibility tool would, since the option may be scrolled out of sight.
        Button(dropdown + "Choice" + QString::number(index)).activate();
    }

    void GiveCity(const std::string& mark, int owner)
    {
        // The tool acts on the selected hex, so the tap comes first. The panel is left open for
        // the caller, who may read its message or choose another owner before Close.
        Tap(mark);
        Open("City");
        Choose("cityOwner", owner);
        Press("cheatGiveCity");
    }

    void ChooseEvent(bool isFeasible)
    {
        const std::vector<GameEvent*>& events = Get<DevGetTool>().GetEvents();
        // Finds the first event whose feasibility matches and uses its position as the option
        // number. With no match the number would be one past the last option.
        const auto event = std::ranges::find(events, isFeasible, &GameEvent::CheckFeasibility);
        Choose("event", static_cast<int>(event - events.begin()));
    }

    /// The game goes on, and can still be saved and continued.
    void ExpectPlayable()
    {
        PlayRound();
        EXPECT_NO_THROW(CheckSave(SessionData::OfSession(), Settings()));
    }
};

} // namespace

TEST_F(Cheats, TheShippedGameHasNoneOfTheTools)
{
    Start(LAND);
    Press("pause");
    for (const char* name : {"devMenu", "cheatWallet", "showLog", "frameRate"})
        EXPECT_FALSE(Shows(name)) << name;
    Driver().PressKey(Qt::Key_Space);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "_Workspace"));
}

TEST_F(Cheats, TheDeveloperButtonSwitchesThemAndDeletesTheSave)
{
    StartWithTools();
    Press("pause");
    Press("devMenu");
    Press("devSwitch");
    EXPECT_FALSE(Shows("cheatWallet"));
    Press("devSwitch");
    EXPECT_TRUE(Shows("cheatWallet"));

    Press("devRemoveSaves");
    EXPECT_EQ(Scenes::ActiveName(), "Main Menu");
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    Press("devHide");
    EXPECT_FALSE(Shows("devMenu"));
}

TEST_F(Cheats, TheWalletFillsNoFurtherThanFull)
{
    StartWithTools();
    Open("Wallet");
    // The steps build on each other from the starting 50: ten times that is 500, 100 more is 600,
    // and multiplying a full wallet leaves it at FULL_WALLET.
    const struct {
        const char* Button;
        float Gold;
    } steps[] = {{"cheatGoldx10", 500},
                 {"cheatGold+100", 600},
                 {"cheatGoldmin", 0},
                 {"cheatGoldmax", Fraction::FULL_WALLET},
                 {"cheatGoldx100", Fraction::FULL_WALLET}};
    for (const auto& step : steps) {
        Press(step.Button);
        Driver().Wait(4);
        EXPECT_FLOAT_EQ(Gold(), step.Gold) << step.Button;
    }
    Press("cheatPointsmax");
    Close("Wallet");
    ExpectPlayable();
    EXPECT_GT(Human().PointsCount(), 2e9F);
}

TEST_F(Cheats, AUnitIsSpawnedWoundedRefreshedAndKilled)
{
    StartWithTools();
    Open("Spawn");
    EXPECT_FALSE(Shows("cheatSpawnUnit")) << "nothing is selected";
    Close("Spawn");

    Tap("field");
    Open("Spawn");
    Choose("spawnType", 1);
    Choose("spawnOwner", HUMAN);
    Press("cheatSpawnUnit");
    ASSERT_TRUE(Hex("field").IsOccupated());
    EXPECT_FALSE(Shows("cheatSpawnUnit")) << "the hex is taken";
    EXPECT_EQ(Gold(), 50);

    const Unit& unit = *Hex("field").Occupant();
    EXPECT_EQ(unit.Type(), Get<DevGetTool>().GetUnits()[1]);
    const int health = unit.GetUnitInfo().CurrentHealth;
    Press("cheatUnit");
    Press("cheatHealth-1");
    Press("cheatResetAction");
    EXPECT_TRUE(unit.IsHaveAction());
    Press("cheatHealth-10");
    EXPECT_LT(unit.GetUnitInfo().CurrentHealth, health);
    // The button goes away with the unit, which ends the loop; the unit reference is not touched
    // after that.
    while (Shows("cheatHealth-10"))
        Press("cheatHealth-10");
    EXPECT_FALSE(Hex("field").IsOccupated());
}

TEST_F(Cheats, AUnitKilledInAFightHoldsNobodyUp)
{
    StartWithTools();
    Tap("next");
    Unit& attacker = Place(UnitType::Warrior, "field", Human());
    Place(UnitType::Warrior, "next", Barbarians());
    // The tool is opened on the defender before the attack is ordered, so the kill can land while
    // the fight is running.
    Open("Unit");

    ASSERT_TRUE(attacker.SetDestionation(Hex("next")));
    WaitUntil([] { return Get<FightManager>().HasFight(); });
    Press("cheatKill");
    EXPECT_TRUE(Barbarians().Army().empty());
    Close("Unit");
    ExpectPlayable();
}

TEST_F(Cheats, CitiesGoToAnyoneWhoIsStillInTheGame)
{
    StartWithTools();
    GiveCity("rival", BARBARIANS);
    EXPECT_EQ(City("rival").Owner(), &Barbarians());
    ASSERT_EQ(Get<PlayersManager>().DefeetedFractions().size(), 1U);
    Close("City");
    ExpectPlayable();

    // Losing its city defeated this rival, so the tool now refuses it as an owner and the panel
    // stays open for another choice.
    GiveCity("rival", RIVAL);
    EXPECT_EQ(TextOf("cheatMessage"), "That civilisation has been defeated.");
    Choose("cityOwner", HUMAN);
    Press("cheatGiveCity");
    EXPECT_EQ(City("rival").Owner(), &Human());
    Close("City");
    ExpectPlayable();

    // Home goes last: while the human still has a city the game runs on and the panel can be
    // closed, but losing the last one stops the turns and takes the resume button away.
    for (const char* mark : {"rival", "home"}) {
        GiveCity(mark, BARBARIANS);
        if (!Turns().IsStopped())
            Close("City");
    }
    EXPECT_TRUE(Turns().IsStopped());
    EXPECT_FALSE(Shows("resume")) << "it would cover the leaderboard";
}

TEST_F(Cheats, EveryStatusCanBePutOnTheHumanAndOnTheBarbarians)
{
    StartWithTools();
    Open("Status");
    const auto count = std::ssize(Get<DevGetTool>().GetStatuses());
    for (const int owner : {HUMAN, BARBARIANS}) {
        Choose("statusOwner", owner);
        for (int status = 0; status < count; ++status) {
            Choose("status", status);
            Press("cheatAddStatus");
        }
    }
    // The counts match if no status refuses or pushes out another.
    EXPECT_EQ(Human().Statuses().Statuses().Count(), count);
    EXPECT_EQ(Barbarians().Statuses().Statuses().Count(), count);
    Close("Status");
    ExpectPlayable();
}

TEST_F(Cheats, AForcedEventComesUnlessItCannotHappen)
{
    StartWithTools();
    Open("Event");
    EXPECT_FALSE(Shows("cheatStartEvent"));
    ChooseEvent(true);
    Press("cheatCheckEvent");
    ChooseEvent(false);
    // The impossible event is not started, yet the menu closes, which is why pause is pressed
    // again below.
    Press("cheatStartEvent");
    EXPECT_FALSE(Get<EventManager>().IsEventUnderWay());
    EXPECT_TRUE(Turns().IsHumanStepOpen());

    Press("pause");
    ChooseEvent(true);
    Press("cheatCheckEvent");
    Press("cheatStartEvent");
    EXPECT_TRUE(Get<EventManager>().IsEventUnderWay());
}

TEST_F(Cheats, FogIsLiftedAndAnImprovementLooted)
{
    StartWithTools(true);
    Tap("mine");
    Open("Loot");
    Press("cheatLootHex");
    EXPECT_EQ(Hex("mine").HexCreator().BuildingType(), InteractionActionType::DestroyedGround);
    Close("Loot");

    Tap("rival2");
    Open("Fog");
    // The order matters: revealing nearby must open far but not 6-0, and once the whole map is
    // revealed the two could not be told apart.
    ASSERT_FALSE(Hex("far").HexNeighbor().IsUnlocked());
    Press("cheatRevealNearby");
    EXPECT_TRUE(Hex("far").HexNeighbor().IsUnlocked());
    EXPECT_FALSE(Hex("6-0").HexNeighbor().IsUnlocked());
    Press("cheatRevealMap");
    EXPECT_TRUE(Hex("6-0").HexNeighbor().IsUnlocked());
}
