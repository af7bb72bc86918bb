/*
 * Plays out unit orders on small maps written as text, where a name after a colon lets a test
 * address that hex. Start builds the map, Field puts a unit on it, and the order goes in either
 * through Order and Tap, which work the selection as well, or straight through SetDestionation,
 * whose result tells whether it was accepted. Occupancy changes as soon as an order is taken while
 * the body is still walking, so positions, health and fog are read after Settle. The markers that
 * PathManager shows are checked by colour, the view by the hex under the camera rig.
 */
#include "engine/assets/Assets.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Model.h"
#include "support/UnitsTest.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexCreator.h"
#include "world/map/GraphManager.h"
#include "world/movement/HexAgent.h"
#include "world/movement/PathManager.h"
#include "world/selection/HexSelectable.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Helpers for reading back what the player would see: which hexes are marked, and which model of a
// unit is showing.
class Movement : public UnitsTest {
protected:
    using Hexes = std::vector<HexDestination*>;

    // One row, so there is no way round a unit standing on it. The M at either end shuts the
    // cities off, which leaves a to d as the hexes that can be walked.
    static constexpr const char* LANE = "m@:home M m:a m:b m:c m:d M m@:rival";
    // Counted from a, shallow is 1 step away, sea 2, ocean 3, far 4 and rival 6, while home lies
    // next to it on the other side. The reach and range figures in the tests depend on these
    // distances.
    static constexpr const char* STRAIT = "m@:home m:a .:shallow ~:sea =:ocean m:far m m@:rival";

    /// The hexes that carry a marker of that colour.
    static std::vector<HexDestination*> Marked(Color PathManagerSettings::*color)
    {
        // A marker holds no link to its hex, so the hex is looked up from the marker's position.
        // The result follows the order of PathPoints, hence the unordered matcher where several
        // hexes are expected. Two settings of equal colour could not be told apart here.
        std::vector<HexDestination*> hexes;
        for (const Model* marker : Get<PathManager>().PathPoints()) {
            if (marker->Tint == Assets::Load<PathManagerSettings>("scene/PathManager").*color)
                hexes.push_back(Get<GraphManager>().GetHexAt(marker->Object().Position()));
        }
        return hexes;
    }

    static bool IsDrawn(const Unit& unit, const ModelName& name)
    {
        // A model may be in the unit's tree without being visible, so it counts as drawn when it
        // is active, not fully transparent and not shrunk to almost nothing.
        std::vector<Model*> models;
        unit.Object().CollectAll(models);
        return std::ranges::any_of(models, [&](const Model* model) {
            return model->Name() == name && model->IsActiveAndEnabled() && model->Alpha > 0 &&
                   model->Object().LocalScale().x > 0.01F;
        });
    }
};

} // namespace

// Three moves are spent as 2 (a to c) and 1 (c to d), and the action ends with the last of them.
TEST_F(Movement, StepsCostPointsAndTheActionLastsWhileAnyRemain)
{
    Start(LANE);
    Unit& unit = Field("a", Human(), {.Moves = 3});
    Order(unit, "c");
    EXPECT_EQ(Hex("c").Occupant(), &unit);
    EXPECT_FALSE(Hex("a").IsOccupated());
    // d is one step away and one point is left, so distance is not the reason for the refusal: the
    // walk to c is still running. The same step is accepted below, after Settle.
    EXPECT_FALSE(unit.SetDestionation(Hex("d")));
    Settle();
    EXPECT_LT(distance(unit.Object().Position(), Hex("c").Position()), 0.01F);
    EXPECT_TRUE(unit.IsHaveAction());

    // a is two steps back and one point remains, so the unit stays on c and the selection ends up
    // on the hex itself.
    Order(unit, "a");
    EXPECT_EQ(Get<SelectionInputs>().SelectedHex(), &Hex("a").HexSelectable());
    Order(unit, "d");
    Settle();
    EXPECT_EQ(Hex("d").Occupant(), &unit);
    EXPECT_FALSE(unit.IsHaveAction());
    Tap(unit);
    EXPECT_THAT(Get<PathManager>().PathPoints(), IsEmpty());
}

// A friend may be passed but not stood upon: with b taken, c and d are still marked as path and b
// gets the ally colour.
TEST_F(Movement, FriendsAreWalkedThroughAndEnemiesBlock)
{
    Start(LANE);
    Unit& unit = Field("a", Human(), {.Moves = 3});
    Unit& between = Field("b", Human());
    Tap(unit);
    EXPECT_THAT(Marked(&PathManagerSettings::PathColor), UnorderedElementsAre(&Hex("c"), &Hex("d")));
    EXPECT_THAT(Marked(&PathManagerSettings::AllyColor), ElementsAre(&Hex("b")));
    EXPECT_FALSE(unit.SetDestionation(Hex("b")));

    // With a friend on the only hex beside it, the enemy cannot be got at either.
    Field("c", Rival());
    // Striking c needs a free hex next to it, and b is taken. d lies behind the enemy, who cannot
    // be walked through.
    EXPECT_FALSE(unit.SetDestionation(Hex("c")));
    EXPECT_FALSE(unit.SetDestionation(Hex("d")));

    between.Kill();
    // A tap on a unit that is already selected would drop the selection instead of drawing new
    // markers, so it is cleared first.
    Get<SelectionInputs>().Unselect();
    Tap(unit);
    EXPECT_THAT(Marked(&PathManagerSettings::PathColor), ElementsAre(&Hex("b")));
    EXPECT_THAT(Marked(&PathManagerSettings::EnemyColor), ElementsAre(&Hex("c")));
    // Tapping the enemy moves the unit to b and strikes from there, which is why both the new
    // position and the lost health are checked.
    Tap(*Hex("c").Occupant());
    Settle();
    EXPECT_EQ(Hex("b").Occupant(), &unit);
    EXPECT_EQ(HealthOf(Hex("c").Occupant()), 6);
}

// The single move takes the unit to b, from where c is 1 hex away and d is 2. Range 1 therefore
// reaches c but not d, and range 2 reaches d.
TEST_F(Movement, AUnitThatHasWalkedItsLastPointShowsOnlyTheEnemiesItCanStillStrike)
{
    const struct {
        int Range;
        const char* Enemy;
        bool IsInReach;
    } cases[] = {{1, "c", true}, {2, "d", true}, {1, "d", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Enemy);
        // Every case uses the same hexes, so the map is started afresh instead of clearing the
        // units of the case before.
        Start(LANE);
        Unit& unit = Field("a", Human(), {.Moves = 1, .Range = c.Range});
        Unit& enemy = Field(c.Enemy, Rival());
        Order(unit, "b");
        Settle();
        ASSERT_FALSE(unit.IsHaveAction());

        Get<SelectionInputs>().Unselect();
        Tap(unit);
        EXPECT_EQ(Screens->UnitPanel, &unit);
        EXPECT_EQ(Marked(&PathManagerSettings::EnemyColor), c.IsInReach ? Hexes{&Hex(c.Enemy)} : Hexes{});
        // Equal counts mean that no marker of another colour is left, so no hex is still offered
        // for walking.
        EXPECT_EQ(Marked(&PathManagerSettings::EnemyColor).size(), Get<PathManager>().PathPoints().size());
        if (!c.IsInReach)
            continue;

        // The strike outlives the last move point but is itself used up here: the unit can still
        // be selected afterwards, yet nothing is marked.
        Tap(enemy);
        Settle();
        EXPECT_LT(HealthOf(&enemy), 10);
        Tap(unit);
        EXPECT_EQ(Screens->UnitPanel, &unit);
        EXPECT_THAT(Get<PathManager>().PathPoints(), IsEmpty());
    }
}

// Each technology opens one more depth: shallow, then sea, then ocean. With all three, far costs
// exactly the 4 moves, and rival, 6 steps off, is refused.
TEST_F(Movement, SeafaringOpensTheWaterDepthByDepth)
{
    using enum TechnologyType;
    const struct {
        std::vector<TechnologyType> Learnt;
        const char *Farthest, *Beyond;
    } cases[] = {
        {{}, "home", "shallow"},
        {{Fishery}, "shallow", "sea"},
        {{Fishery, Sailing}, "sea", "ocean"},
        {{Fishery, Sailing, Cartography}, "far", "rival"},
    };
    for (const auto& c : cases) {
        Start(STRAIT, {.Technologies = c.Learnt});
        Unit& unit = Field("a", Human(), {.Moves = 4});
        EXPECT_FALSE(unit.SetDestionation(Hex(c.Beyond)));
        Order(unit, c.Farthest);
        Settle();
        // IsDrawn goes by alpha and scale, so the change between boat and walking model gets a
        // little time beyond the walk.
        Wait(0.3F);
        EXPECT_EQ(Hex(c.Farthest).Occupant(), &unit);

        const UnitTemplate& look = Design(unit.Type()).Prefab;
        // Together these two checks demand exactly one of the models: the boat on water, the
        // unit's own on land.
        EXPECT_EQ(IsDrawn(unit, look.Boat), Hex(c.Farthest).IsWater());
        EXPECT_NE(IsDrawn(unit, look.Model), Hex(c.Farthest).IsWater());
    }
}

// A default unit on a cannot strike into the shallow next to it, whether a ship or a land unit is
// there, but ranged units can shoot at and across water. A land unit afloat cannot attack the
// shore, even with range 2, while a ship can.
TEST_F(Movement, WaterDecidesWhoCanAttackWhom)
{
    const Figures ship{.Range = 2, .Type = UnitType::Galley};
    const struct {
        const char* From;
        Figures Attacker;
        const char* To;
        Figures Defender;
        bool IsAccepted;
    } cases[] = {
        {"a", {}, "shallow", ship, false},         {"a", {}, "shallow", {}, false},
        {"a", {.Range = 2}, "sea", ship, true},    {"a", {.Range = 4}, "far", {}, true},
        {"shallow", {.Range = 2}, "a", {}, false}, {"shallow", ship, "a", {}, true},
    };
    for (const auto& c : cases) {
        Start(STRAIT, {.Technologies = {TechnologyType::Fishery}});
        Unit& attacker = Field(c.From, Human(), c.Attacker);
        Order(attacker, Field(c.To, Rival(), c.Defender));
        // Asked straight after the order, before Settle lets the fight run its course.
        EXPECT_EQ(HasFight(), c.IsAccepted) << c.From << " to " << c.To;
        Settle();
    }
    // This runs on the map left by the last case, where sea is free.
    EXPECT_FALSE(Field("sea", Human(), ship).SetDestionation(Hex("home")));
}

// The walk from a to c takes all 5 moves. b is 2 steps along and 3 short of the end, so it is
// opened by passing it and not by the view from c. From c the unit sees lurk, 1 hex away, but not
// dark, 2 away.
TEST_F(Movement, AWalkLiftsTheFogAllAlongItsWayAndMeetsWhoeverWasHidden)
{
    Start("m@:home m m m m:a m m:b m m m:c m:lurk m:dark m m m@:rival", {.HasFog = true});
    const Unit& lurker = Field("lurk", Rival());
    const ModelName& body = Design(lurker.Type()).Prefab.Model;
    Unit& scout = Field("a", Human(), {.Moves = 5});
    EXPECT_FALSE(IsDrawn(lurker, body));
    EXPECT_FALSE(Rival().IsUnlockedForPlayer());

    scout.SetDestionation(Hex("c"));
    Settle();
    Wait(1);
    EXPECT_TRUE(Hex("b").HexNeighbor().IsUnlocked());
    EXPECT_FALSE(Hex("dark").HexNeighbor().IsUnlocked());
    EXPECT_TRUE(IsDrawn(lurker, body));
    EXPECT_TRUE(Rival().IsUnlockedForPlayer());
}

// The guard sees 1 hex far, so seen is in sight while near and far are in the fog. The raider's 3
// moves are spent as 2 hidden steps and then 1 into view.
TEST_F(Movement, UnderFogAComputerUnitArrivesWithinTheFrameAndBarbariansAreAnnouncedInSight)
{
    Start("m@:home m m m m:guard m:seen m:near m m:far m m m@:rival", {.HasFog = true});
    Field("guard", Human());
    Unit& raider = Field("far", Barbarians(), {.Moves = 3});
    const auto warnings = [this] { return std::ranges::count(Screens->Notices, "SID_THE_BARBARIANS_ARE_COMING"); };

    raider.SetDestionation(Hex("near"));
    // A single step of the game has to be enough, because a walk nobody can see is not played out.
    // Settle would hide a slow arrival.
    Step();
    EXPECT_FALSE(raider.PerformsAnAction());
    EXPECT_LT(distance(raider.Object().Position(), Hex("near").Position()), 0.01F);
    EXPECT_EQ(warnings(), 0);

    raider.SetDestionation(Hex("seen"));
    Settle();
    EXPECT_EQ(warnings(), 1);
}

TEST_F(Movement, TheViewStaysWhereAComputerUnitWasLastSeen)
{
    Start("m@:home m m m m:guard m:seen m:near m:far m:farther m m m@:rival", {.HasFog = true});
    Field("guard", Human());
    Unit& raider = Field("seen", Rival(), {.Moves = 3});
    const CameraContolller& rig = Get<CameraContolller>();
    // Worked out anew at each call, so it tells the hex in view at that moment.
    const auto viewed = [&] { return Get<GraphManager>().GetHexAt(rig.ClampPosition()); };

    // Watched as it sets off, and let go at the edge of the fog.
    raider.SetDestionation(Hex("far"));
    Settle();
    EXPECT_EQ(viewed(), &Hex("seen"));
    EXPECT_TRUE(viewed()->HexNeighbor().IsUnlocked());

    // Out of sight, it takes the view nowhere.
    raider.OnStepAvailable();
    raider.SetDestionation(Hex("farther"));
    Settle();
    EXPECT_EQ(viewed(), &Hex("seen"));
}

// The guard stands 4 hexes from the shooter, who is in the fog and ends the order on the hex it
// began from.
TEST_F(Movement, AShotFromTheFogTakesTheViewNowhere)
{
    Start("m@:home m m m m:guard m:side m:mist m:haze m:shooter m m m@:rival", {.HasFog = true});
    Field("guard", Human());
    Unit& archer = Field("shooter", Rival(), {.Moves = 4, .Range = 2});
    const CameraContolller& rig = Get<CameraContolller>();
    // Until the map's rectangle has eased in, the view stops ever closer to the end of this narrow map.
    Wait(2);
    const Vec3 before = rig.ClampPosition();

    // The order names a seen hex to strike from, but a shot leaves from where the archer stands.
    ASSERT_TRUE(archer.SetDestionation(Hex("guard")));
    Settle();
    EXPECT_EQ(&archer.OccupatedHex(), &Hex("shooter"));
    EXPECT_LT(distance(rig.ClampPosition(), before), 0.01F);
}

// The order takes c before the unit gets there, so its death has to give c back.
TEST_F(Movement, AUnitKilledOnItsWayEndsItsOrderAndFreesItsDestination)
{
    Start(LANE);
    Unit& unit = Field("a", Human());
    int completions = 0;
    unit.ActionComplete.Subscribe(*this, [&] { ++completions; });
    Order(unit, "c");
    unit.Kill();
    // A second death must not complete the order again, as the count at the end shows.
    unit.Kill();
    EXPECT_FALSE(unit.PerformsAnAction());
    EXPECT_FALSE(Hex("c").IsOccupated());
    EXPECT_FALSE(unit.SetDestionation(Hex("b")));
    // Long enough for a late completion to be counted. The body may be gone by then, so unit is
    // not used after this.
    Wait(3);
    EXPECT_EQ(completions, 1);
}

// On this row the rival's own units hold a, b and c. They do not block its way, but neither are
// they offered as destinations, which leaves d with the human's unit, exactly 3 steps off.
TEST_F(Movement, AComputerPlayerIsOfferedNeitherItsOwnHexesNorAnEmptyChoice)
{
    Start(LANE);
    Field("a", Rival());
    Field("b", Rival());
    Field("c", Rival());
    Field("d", Human());
    PathManager& paths = Get<PathManager>();
    PathManager::Hexes filter;
    EXPECT_THAT(paths.GetAvailableDestinations(Hex("a"), 3, AgentType::Ground, Rival(), filter),
                ElementsAre(&Hex("d")));
    EXPECT_TRUE(paths.CheckPossibleReachDestination(Hex("a"), Hex("d"), AgentType::Ground));
    EXPECT_FALSE(paths.CheckPossibleReachDestination(Hex("a"), Hex("rival"), AgentType::GroundOcean));
    const PathManager::Hexes targets{&Hex("a"), &Hex("rival"), &Hex("c"), &Hex("d")};
    // The start itself and the shut off rival are passed over, and c is taken ahead of d.
    EXPECT_EQ(paths.FirstReachable(Hex("a"), targets, AgentType::Ground), &Hex("c"));
    EXPECT_EQ(paths.FirstReachable(Hex("a"), {&Hex("a"), &Hex("rival")}, AgentType::Ground), nullptr);

    PathManager::Hexes choice{&Hex("a")};
    EXPECT_EQ(paths.GetNearesToDestination(Hex("a"), Hex("rival"), choice), nullptr);
    // d is 2 hexes from rival and home is 7, but d is occupied, so the choice falls on home.
    // Above, the start as the sole choice gave nothing.
    choice = {&Hex("d"), &Hex("home")};
    EXPECT_EQ(paths.GetNearesToDestination(Hex("a"), Hex("rival"), choice), &Hex("home"));
}

TEST_F(Movement, AUnitLeavesTheMiddleOfEveryHexAroundItFreeToTap)
{
    Start(FIELD);
    Field("c", Human(), {.Type = UnitType::Elephant});
    for (const HexNeighbor* around : Hex("c").HexNeighbor().GetHexesInRange(2)) {
        const HexDestination& hex = around->HexDestination();
        const Vec2 middle = Camera::Main()->WorldToScreen(hex.Position());
        // Checked both ways: the middle of a free hex must select that hex, and the middle of an
        // occupied one must not. A large body that covers a neighbour's middle on screen fails
        // here.
        EXPECT_EQ(Get<SelectionInputs>().GetReycastSelection(middle) == &hex.HexSelectable(), !hex.IsOccupated());
    }
}

TEST_F(Movement, AUnitStepsAsideForAWonderFinishedUnderIt)
{
    Start(FIELD);
    const Unit& unit = Field("a", Human());
    Hex("a").HexCreator().ApplyInteraction(InteractionActionType::Pyramids);
    // Stepping aside shows as a shift along z, away from the middle of the hex.
    EXPECT_GT(unit.Object().Position().z, Hex("a").Position().z + 0.1F);
}
