/*
 * Checks hexes through what they show, who stands on them and how their effects run, on small maps
 * drawn as text. The marks in a drawing name the hexes that a test then reads or changes. Visible
 * results are compared by the names of the active models, which makes hiding, replacing and
 * restoring visible without looking at pictures. Effects and bounces take time, so these tests
 * wait to chosen moments between their start and end.
 */
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "engine/drawing/Model.h"
#include "engine/drawing/ParticleSystem.h"
#include "support/TestGame.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/HexUnlocker.h"
#include "world/visuals/HexBounce.h"
#include "world/visuals/HexEffects.h"
#include "world/visuals/TsunamiProjectile.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

// Five rows of eleven hexes, 55 in all. The ranges counted below depend on this size and on where
// "wild" stands, so a changed drawing changes those numbers.
constexpr const char* VALLEY = R"(
    m   m        m         m      m      m  m  m  m  m         m
      m mt:wood  m         m      m      m  m  m  m  m         m
    m   m:west   m@:home   m:east m:wild m  m  m  m  m@:rival  mo:far
      m .f:shoal ~:sea     m      m      m  m  m  m  m         m
    m   m        m         m      m      m  m  m  m  m         M:peak)";

class Hexes : public TestGame {
protected:
    /// A continued game opens with the clouds parting.
    void StartInTheClear()
    {
        Start(VALLEY);
        // Clouds that are still parting would be listed by Shown() next to the hex's own models.
        Wait(1);
    }

    /// The models that are drawn on the hex, borders aside.
    std::vector<std::string> Shown(const std::string& mark) const
    {
        std::vector<Model*> models;
        Hex(mark).Object().CollectAll(models);
        std::vector<std::string> names;
        for (const Model* model : models) {
            // Hidden models stay attached to the hex, so the active ones have to be picked out.
            if (model->IsActiveAndEnabled() && model->Name() != ModelName("terrain/Border"))
                names.push_back(model->Name().Name);
        }
        return names;
    }

    HexCreator& Creator(const std::string& mark) const { return Hex(mark).HexCreator(); }

    int BorderLines(const std::string& mark) const
    {
        return static_cast<int>(std::ranges::count_if(Hex(mark).HexNeighbor().AllLines(), &CityLine::IsActive));
    }
};

} // namespace

TEST_F(Hexes, ARangeListsEachHexOnceRingByRing)
{
    Start(VALLEY);
    HexNeighbor& centre = Hex("wild").HexNeighbor();
    const struct {
        int Range;
        size_t Count;
    } cases[] = {{-1, 1}, {0, 1}, {1, 7}, {2, 19}, {4, 39}, {5, 46}, {30, 55}};

    // The widest list serves as the pattern: a smaller range has to be its beginning, which proves
    // the order of the rings for all cases.
    const std::vector<HexNeighbor*> all = centre.GetHexesInRange(30);
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), all.size());
    EXPECT_EQ(all.front(), &centre);
    for (const auto& c : cases)
        EXPECT_EQ(centre.GetHexesInRange(c.Range), std::vector(all.begin(), all.begin() + c.Count)) << c.Range;
}

TEST_F(Hexes, FogHidesEverythingUntilItIsLifted)
{
    Start(VALLEY, {.HasFog = true});
    Wait(2);
    // The mine and the fire are put on a hex that is still hidden. They must take effect without a
    // model, dust or bounce giving them away.
    Hex("far").ModifiableHex().ImprovmentModifier().ApplyAction(InteractionActionType::Mine);
    Creator("far").HexEffects().SetEffectState(HexEffectType::Fire, true);
    Step(5);

    for (const char* mark : {"rival", "far", "peak"})
        EXPECT_THAT(Shown(mark), ElementsAre("terrain/Fog")) << mark;
    EXPECT_FALSE(std::ranges::any_of(ParticleSystem::Active(), &ParticleSystem::IsPlaying)) << "the builders' dust";
    EXPECT_EQ(Hex("far").Position().y, HEX_RESTING_HEIGHT);
    EXPECT_FALSE(Rival().IsUnlockedForPlayer());

    Get<HexUnlocker>().UnlockRange(Hex("far"), 1);
    // The repeated call must change nothing: a single notice of the meeting is expected below.
    Get<HexUnlocker>().UnlockRange(Hex("far"), 1);
    Wait(1);
    EXPECT_THAT(Shown("far"), UnorderedElementsAre("terrain/Land", "buildings/Mine", "effects/Fire"));
    // The peak lies two rows from "far", outside the range of 1.
    EXPECT_THAT(Shown("peak"), ElementsAre("terrain/Fog"));
    EXPECT_THAT(Screens->Notices, ElementsAre(HasSubstr("SID_YOU_HAVE_MET")));
}

TEST_F(Hexes, ABorderRunsRoundATerritoryAndNotThroughIt)
{
    Start("m@:home m:edge m:beyond m m@:rival\nm:corner m m m m");
    // The territory is home, edge and corner. Home touches the other two, so four of its six sides
    // are drawn; edge touches home and corner, which leaves four as well.
    EXPECT_EQ(BorderLines("home"), 4) << "the sides at the map's edge";
    EXPECT_EQ(BorderLines("edge"), 4);
    EXPECT_EQ(BorderLines("beyond"), 0);

    for (const CityLine& line : Hex("edge").HexNeighbor().AllLines()) {
        // A line lies on the side that faces a hex when it is less than 1 from that hex's centre.
        const auto faces = [&](const char* mark) { return glm::distance(line.Position(), Hex(mark).Position()) < 1; };
        EXPECT_EQ(line.IsActive(), !faces("home") && !faces("corner"));
    }
}

TEST_F(Hexes, EachActionLeavesItsOwnModels)
{
    using enum InteractionActionType;
    // The three steps on "wood" build on each other: the building goes up, its removal brings the
    // forest back, and clearing then leaves a meadow. Removing is the one step here that returns
    // false.
    const struct {
        const char* Mark;
        InteractionActionType Action;
        InteractionActionType Building;
        const char* Model;
    } steps[] = {
        {"wood", Lamber, Lamber, "buildings/Lamber"},
        {"wood", Remove, None, "resources/ForestPlain"},
        {"wood", ClearResource, None, "terrain/Meadow"},
        {"shoal", Looting, DestroyedWater, "buildings/DestroyedWater"},
        {"sea", Looting, DestroyedGround, "buildings/DestroyedGround"},
    };
    StartInTheClear();
    for (const auto& step : steps) {
        EXPECT_EQ(Creator(step.Mark).ApplyInteraction(step.Action), step.Action != Remove);
        EXPECT_EQ(Creator(step.Mark).BuildingType(), step.Building);

        std::vector<std::string> shown = Shown(step.Mark);
        // The shore is dropped, so that hexes by the water can be compared with the same pair: a
        // ground first, then the step's own model.
        std::erase(shown, "terrain/Shore");
        EXPECT_THAT(shown, ElementsAre(HasSubstr("terrain/"), step.Model));
    }
    EXPECT_EQ(Creator("wood").Resource(), ResourceType::None);
}

TEST_F(Hexes, AnUnfinishedWonderIsStillABuildingSiteAfterContinuing)
{
    Start(VALLEY, {.Gold = 1000});
    Hex("east").ModifiableHex().ImprovmentModifier().ApplyAction(InteractionActionType::Pyramids);
    // The round leaves the wonder unfinished. After loading, the hex must know what is being built
    // and still show the building site.
    PlayRound();
    ASSERT_TRUE(Continue());

    EXPECT_EQ(Creator("east").BuildingType(), InteractionActionType::Pyramids);
    EXPECT_THAT(Shown("east"), Contains("buildings/BuildingGround"));
}

TEST_F(Hexes, AHexHoldsOneUnitAndAForeignCityMeansWar)
{
    Start(VALLEY);
    Unit& first = Place(UnitType::Warrior, "east", Human());
    Unit& second = Place(UnitType::Warrior, "west", Human());
    EXPECT_THROW(Hex("east").Occupate(second), std::logic_error);
    // A unit that is not the occupant may not clear the hex either, and both refusals must leave
    // the first unit in place.
    EXPECT_THROW(Hex("east").Disoccupate(second), std::logic_error);
    EXPECT_EQ(Hex("east").Occupant(), &first);

    // Entering land of the rival keeps the peace; stepping into its city breaks it.
    Hex("far").Occupate(first);
    EXPECT_FALSE(Get<DiplomacyManager>().HasWarStatus(Human(), Rival())) << "its land is not its city";
    Hex("rival").Occupate(second);
    EXPECT_TRUE(Get<DiplomacyManager>().HasWarStatus(Human(), Rival()));
}

TEST_F(Hexes, APuddleCoversTheResourceUntilTheHexChanges)
{
    StartInTheClear();
    HexEffects& effects = Creator("wood").HexEffects();
    effects.SetEffectState(HexEffectType::Water, true);
    EXPECT_THAT(Shown("wood"), UnorderedElementsAre("terrain/Land", "effects/Water"));
    effects.SetEffectState(HexEffectType::Water, false);
    EXPECT_THAT(Shown("wood"), UnorderedElementsAre("terrain/Land", "resources/ForestPlain"));

    effects.SetEffectState(HexEffectType::Water, true);
    // Building on a flooded hex removes the puddle for good, without the effect being switched off
    // first.
    Creator("wood").ApplyInteraction(InteractionActionType::Lamber);
    EXPECT_THAT(Shown("wood"), UnorderedElementsAre("terrain/Land", "buildings/Lamber"));
}

TEST_F(Hexes, ATornadoAndAWaveEndByThemselves)
{
    Start(VALLEY);
    HexEffects& effects = Creator("wild").HexEffects();
    effects.SetEffectState(HexEffectType::Tornado, true);
    // One tornado lasts between 5.5 and 6.2 seconds. Started again at 5.5, it has to be alive at
    // 11 and gone at 11.7; without the restart it would have ended long before 11.
    Wait(5.5F);
    effects.SetEffectState(HexEffectType::Tornado, true);
    Wait(5.5F);
    EXPECT_TRUE(effects.IsEffectOn(HexEffectType::Tornado)) << "it started over";
    Wait(0.7F);
    EXPECT_FALSE(effects.IsEffectOn(HexEffectType::Tornado));

    int strikes = 0;
    // The wave removes itself after its strike, so it is held by a handle that becomes empty then.
    const Handle wave(&TsunamiProjectile::Create());
    wave->Charge(Hex("sea"), Hex("home"), [&strikes] { ++strikes; });
    Wait(0.7F);
    EXPECT_EQ(strikes, 0);
    Wait(1.2F);
    EXPECT_EQ(strikes, 1);
    EXPECT_FALSE(wave);
}

TEST_F(Hexes, ALaterBounceReplacesOneThatIsWaiting)
{
    Start(VALLEY);
    HexBounce& bounce = Hex("wild").ModifiableHex().HexBounce();
    // The first bounce would wait 0.2, last 0.4 and rise by 1, so it would be at its top at 0.4,
    // when the hex is seen at rest. The second waits 1, is at its lowest, 0.2 down, at 1.2 and has
    // ended by 1.4.
    bounce.BounceUp(0.2F, 0.4F, 1);
    bounce.BounceDown(1, 0.4F, 0.2F);
    Wait(0.4F);
    EXPECT_EQ(Hex("wild").Position().y, HEX_RESTING_HEIGHT);
    Wait(0.8F);
    EXPECT_NEAR(Hex("wild").Position().y, HEX_RESTING_HEIGHT - 0.2F, 0.03F);
    Wait(0.3F);
    EXPECT_EQ(Hex("wild").Position().y, HEX_RESTING_HEIGHT);
}
