/*
 * Sets up small fights on a drawn field, gives the orders and checks health, positions, gold,
 * diplomacy and the end of each order. Units are placed with chosen figures, so the expected
 * numbers can be worked out by hand; figures left out keep defaults under which a blow takes 4
 * from 10 health. An order starts a fight that runs over frames, and Settle() lets it play out
 * before results are read. Tests that look at a fight in progress slow the attacker, step single
 * frames or wait for a condition instead. Settings and designs are changed through shared objects.
 */
#include "civilisations/cultures/FractionInfo.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "session/turns/TimeManager.h"
#include "support/UnitsTest.h"
#include "world/combat/LinerProjectile.h"
#include "world/combat/RebelSpawner.h"
#include "world/combat/SpySettings.h"
#include "world/combat/UnitFight.h"
#include "world/movement/HexAgent.h"
#include "world/units/UnitsProgression.h"

namespace {

using Fights = UnitsTest;

} // namespace

TEST_F(Fights, WhoIsLeftAndWhereTheAttackerStands)
{
    // Both strikes of a melee count even when one kills: an attacker of 10 fells the defender and
    // is still left with 6 after its answer of 4. EndsOn is null where the attacker does not
    // survive, and then its place is not checked.
    const struct {
        const char* Story;
        Figures Attacker, Defender;
        int AttackerLeft, DefenderLeft;
        const char* EndsOn;
    } cases[] = {
        {"both strike", {}, {.Attack = 3}, 7, 6, "b"},
        {"no answer", {.IsAnswered = false}, {}, 10, 6, "b"},
        {"a shot is never answered", {.Range = 2}, {}, 10, 6, "b"},
        {"an archer answers a blow", {}, {.Attack = 3, .Range = 2}, 7, 6, "b"},
        {"the winner advances", {.Attack = 10}, {}, 6, 0, "c"},
        {"but not an archer", {.Attack = 10, .Range = 2}, {}, 10, 0, "b"},
        {"nor one without movement", {.Attack = 10, .Moves = 0}, {}, 6, 0, "b"},
        {"the attacker falls", {}, {.Attack = 10}, 0, 6, nullptr},
        {"both fall", {.Attack = 10}, {.Attack = 10}, 0, 0, nullptr},
        {"a second life", {.Attack = 50}, {.HasSecondLife = true}, 6, 1, "b"},
        {"taken along in melee", {.Attack = 10}, {.KillsBack = true}, 0, 0, nullptr},
        {"but not from afar", {.Attack = 10, .Range = 2}, {.KillsBack = true}, 10, 0, "b"},
        {"a second life is no help", {.KillsBack = true}, {.Attack = 10, .HasSecondLife = true}, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Story);
        Start(FIELD);
        // Handles are used because either unit may be destroyed by the fight; a fallen unit is
        // expected to read as 0 health.
        const Handle attacker = &Field("b", Human(), c.Attacker);
        const Handle defender = &Field("c", Rival(), c.Defender);
        int completions = 0;
        attacker->ActionComplete.Subscribe(*this, [&] { ++completions; });

        Order(*attacker, *defender);
        Settle();
        EXPECT_EQ(HealthOf(attacker), c.AttackerLeft);
        EXPECT_EQ(HealthOf(defender), c.DefenderLeft);
        // An order has to report its end exactly once, also when the attacker dies.
        EXPECT_EQ(completions, 1);
        if (c.EndsOn) {
            EXPECT_EQ(Hex(c.EndsOn).Occupant(), attacker);
            EXPECT_FALSE(attacker->IsHaveAction());
        }

        // The fallen get time to leave the scene before the units are counted. With 7 and 6 health
        // left two must remain, with 0 and 6 one.
        Wait(3);
        EXPECT_EQ(std::ssize(SceneObject::FindAll<Unit>()), (c.AttackerLeft > 0) + (c.DefenderLeft > 0));
        EXPECT_THAT(SceneObject::FindAll<Projectile>(), testing::IsEmpty());
    }
}

TEST_F(Fights, DamageStaysWithinItsSpreadAndIsCutToWholePoints)
{
    Start(FIELD);
    // A quarter of 10 either way is 7.5 to 12.5. Cutting the fraction gives 7 to 12, while
    // rounding 7.5 would give 8 or more, so the 7 tells the two apart. The many rolls are there so
    // that all six values turn up.
    Settings().UnitsContainer->UnitsRandomDamage = 25;
    const UnitFight& fighter = Field("a", Human(), {.Attack = 10}).GetUnitFight();
    std::set<int> rolled;
    for (int i = 0; i < 500; ++i)
        rolled.insert(fighter.GetDamage());
    EXPECT_THAT(rolled, testing::ElementsAre(7, 8, 9, 10, 11, 12));
}

TEST_F(Fights, TheSurvivorEarnsAShareOfTheLosersPriceRoundedToEven)
{
    Start(FIELD);
    // The shares fall on halves on purpose: 2.5 becomes 2 and 7.5 becomes 8. Rounding halves up
    // would pay 3 for the first, and cutting would pay 7 for the second.
    CultureOf(Human()).PercentageOfKillings = 0.25F;
    Design(UnitType::Warrior).Cost = 10;
    Design(UnitType::Guard).Cost = 30;

    // Its high health lets the veteran live through two fights.
    Unit& veteran = Field("a", Human(), {.Health = 50, .Attack = 10});
    Order(veteran, Field("b", Rival()));
    Settle();
    EXPECT_EQ(Gold(), 2);

    // This time the veteran is the one attacked and earns by its answer. It had advanced to b
    // after the first win, so the guard on c strikes it there.
    Field("c", Rival(), {.Type = UnitType::Guard}).SetDestionation(Hex("b"));
    Settle();
    EXPECT_EQ(Gold(), 2 + 8);
    EXPECT_EQ(Hex("b").Occupant(), &veteran);
}

TEST_F(Fights, ARiderMayGoOnAfterItsAttackButNotStrikeAgain)
{
    Start(FIELD);
    Unit& rider = Field("a", Human(), {.Attack = 10, .Moves = 3, .RidesOn = true});
    Unit& second = Field("d", Rival());
    Order(rider, Field("c", Rival()));
    Settle();
    EXPECT_EQ(Hex("c").Occupant(), &rider);
    // Of three points the approach to b took one and the advance onto c none.
    EXPECT_EQ(rider.GetUnitInfo().RemainingMovmentPoints, 2);

    // The attack is spent although points are left, so no fight may begin; the way back to a then
    // uses up the remaining two.
    Order(rider, second);
    EXPECT_FALSE(HasFight());
    Order(rider, "a");
    Settle();
    EXPECT_EQ(Hex("a").Occupant(), &rider);
    EXPECT_FALSE(rider.IsHaveAction());
}

TEST_F(Fights, AWalkThatSpendsEveryPointStillLeavesTheStrike)
{
    Start(FIELD);
    Unit& walker = Field("a", Human(), {.Moves = 1});
    Unit& enemy = Field("c", Rival());
    Order(walker, "b");
    Settle();
    ASSERT_EQ(Hex("b").Occupant(), &walker);
    // Having no action left and being unable to strike are different things: the walk used up the
    // movement, and the strike is still allowed below.
    ASSERT_FALSE(walker.IsHaveAction());

    Order(walker, enemy);
    ASSERT_TRUE(HasFight());
    Settle();
    EXPECT_EQ(HealthOf(&enemy), 6);
    EXPECT_EQ(Hex("b").Occupant(), &walker);

    // Now the strike is spent too, so the same order must be refused.
    Order(walker, enemy);
    EXPECT_FALSE(HasFight());
}

TEST_F(Fights, AWinnersOrderLastsUntilASlowAdvanceHasEnded)
{
    Start(FIELD);
    Unit& winner = Field("b", Human(), {.Attack = 10});
    // At this speed the fight is over while the winner is still on its way to c, which opens the
    // gap that the test looks into.
    winner.GetHexAgent().MaxSpeed = 1;
    Order(winner, Field("c", Rival()));
    WaitUntil([] { return !HasFight(); });

    Tap(winner);
    EXPECT_TRUE(winner.PerformsAnAction());
    EXPECT_EQ(Screens->UnitPanel, nullptr);
    Settle();
    EXPECT_FALSE(winner.IsHaveAction());
    Tap(winner);
    EXPECT_EQ(Screens->UnitPanel, &winner);
}

TEST_F(Fights, AttacksAndDiplomacy)
{
    using enum DiplomacyStatus;
    // Walked stands for a unit that has lost its action but may strike, Struck for one whose
    // attack is spent.
    enum class Before { Fresh, Walked, Struck };
    // From neutral the order brings war and the fight at once. From peace the first order only
    // changes the relation to WarAfterPeece, and under that status a further order neither fights
    // nor changes it. A unit that cannot attack leaves the relation alone, so an impossible order
    // has no diplomatic price.
    const struct {
        DiplomacyStatus Relation;
        Before Unit;
        DiplomacyStatus After;
        bool Fights;
    } cases[] = {
        {Neutral, Before::Fresh, War, true},
        {Peece, Before::Fresh, WarAfterPeece, false},
        {WarAfterPeece, Before::Fresh, WarAfterPeece, false},
        {Neutral, Before::Walked, War, true},
        {Neutral, Before::Struck, Neutral, false},
        {Peece, Before::Struck, Peece, false},
    };
    for (const auto& c : cases) {
        Start(FIELD);
        SetRelation(c.Relation);
        Unit& unit = Field("b", Human());
        if (c.Unit == Before::Walked)
            unit.LoseAction(true);
        if (c.Unit == Before::Struck) {
            // The info is copied, changed and written back, which spends the attack without a real
            // fight that would alter the relation.
            UnitInfo info = unit.GetUnitInfo();
            info.CanAttack = false;
            unit.SetIUnitInfo(info);
        }
        Order(unit, Field("c", Rival()));
        EXPECT_EQ(Relation(), c.After);
        EXPECT_EQ(HasFight(), c.Fights);
    }
}

TEST_F(Fights, WhileOneRunsItsAttackerCannotBeSelectedAndNoOtherBegins)
{
    Start(FIELD);
    Unit& spy = Field("gate", Human(), {.Type = UnitType::Spy});
    Unit& archer = Field("behind", Human(), {.Range = 2});
    Unit& attacker = Field("a", Human(), {.Moves = 3});
    Unit& enemy = Field("d", Rival());
    // A slow walk from a towards d keeps the fight running while the others are given their
    // orders.
    attacker.GetHexAgent().MaxSpeed = 1;
    Order(attacker, enemy);

    Tap(attacker);
    EXPECT_EQ(Screens->UnitPanel, nullptr);
    Order(archer, enemy);
    Order(spy, "rival");
    ASSERT_TRUE(attacker.PerformsAnAction());
    Settle();
    // One blow of 4 was struck. Had the archer's order been taken as well, the enemy would stand
    // at 2.
    EXPECT_EQ(HealthOf(&enemy), 6);
    EXPECT_TRUE(archer.MayAttack());
    // The refused orders must not cost the archer or the spy their attack.
    EXPECT_TRUE(spy.MayAttack());
}

TEST_F(Fights, EveryOrderEndsOnceWhoeverIsKilledAtWhateverMoment)
{
    Start(FIELD);
    // One play starts an attack, lets the given number of frames pass, kills two units in the
    // middle of it and checks that the order still ends once. It has to leave the field empty,
    // because the map is started a single time for all plays. A failed ASSERT leaves just the
    // current play.
    const auto play = [this](int range, bool killsAttacker, bool atOnce, int frames) {
        SCOPED_TRACE(fmt::format("range {}, attacker {}, at once {}, frame {}", range, killsAttacker, atOnce, frames));
        const Handle attacker = &Field("a", Human(), {.Attack = 10, .Range = range, .Splash = 1, .SplashTargets = 1});
        const Handle defender = &Field("c", Rival());
        const Handle bystander = &Field("north", Rival());
        int completions = 0;
        attacker->ActionComplete.Subscribe(*this, [&] { ++completions; });

        ASSERT_TRUE(attacker->SetDestionation(Hex("c")));
        Step(frames);
        // By this frame the fight itself may already have killed one of them, so a handle can be
        // empty.
        for (Unit* victim : {killsAttacker ? attacker : defender, bystander}) {
            if (victim)
                victim->Kill(atOnce);
        }
        if (killsAttacker)
            EXPECT_FALSE(HasFight());
        Settle();
        EXPECT_EQ(completions, 1);

        // Whoever is left is removed at once, and the marks used by the units are checked, so that
        // the next play can place its units there again.
        for (Unit* unit : SceneObject::FindAll<Unit>())
            unit->Kill(true);
        for (const char* mark : {"a", "b", "c", "north"})
            ASSERT_FALSE(Hex(mark).IsOccupated());
    };
    for (int frames = 0; frames < 90; frames += 4) {
        // The three bits of the variant choose range, victim and manner of death: 5 is binary 101,
        // so range 2, the defender, at once. With 23 moments from frame 0 to 88 this makes 184
        // plays.
        for (int variant = 0; variant < 8; ++variant)
            play(1 + (variant & 1), variant & 2, variant & 4, frames);
    }
}

TEST_F(Fights, AMeleeSplashHurtsOnlyEnemiesOnTheFlanks)
{
    Start(FIELD);
    const Unit& friendly = Field("north", Human());
    // The splash of 3 kills this one exactly. It would take a melee attacker along, but a splash
    // is not a blow at it, so the attacker loses just the 4 of the main target's answer.
    const Handle flank = &Field("south", Barbarians(), {.Health = 3, .KillsBack = true});
    const Unit& rear = Field("d", Rival());
    Unit& attacker = Field("b", Human(), {.Splash = 3});
    Order(attacker, Field("c", Rival()));
    Settle();
    EXPECT_EQ(HealthOf(&friendly), 10);
    EXPECT_EQ(HealthOf(flank), 0);
    EXPECT_EQ(HealthOf(&rear), 10);
    EXPECT_EQ(HealthOf(&attacker), 6);
}

TEST_F(Fights, ARangeSplashHitsAsManyOfTheTargetsNeighboursAsItMay)
{
    Start(FIELD);
    const Unit& friendly = Field("b", Human());
    // Three enemies stand next to the target and two may be hit, so two drop from 10 to 7. Which
    // ones is left open, hence the unordered comparison. The friendly unit at b is never a choice.
    const std::array around{&Field("north", Rival()), &Field("south", Rival()), &Field("d", Rival())};
    Unit& catapult = Field("a", Human(), {.Range = 3, .Splash = 3, .SplashTargets = 2, .Type = UnitType::Catapult});
    Order(catapult, Field("c", Rival()));
    Settle();
    EXPECT_THAT((std::array{HealthOf(around[0]), HealthOf(around[1]), HealthOf(around[2])}),
                testing::UnorderedElementsAre(7, 7, 10));
    EXPECT_EQ(HealthOf(&friendly), 10);
}

TEST_F(Fights, APriestWinsASurvivorOverEvenInDeath)
{
    Start(FIELD, {.HasFog = true});
    // With 1 health the priest dies of the answer, yet the target still has to change sides.
    const Handle priest = &Field("b", Human(), {.Health = 1, .Attack = 1, .Type = UnitType::Priest});
    Unit& convert = Field("c", Rival(), {.Type = Rival().Culture().UniqueUnit->UnitType});
    ASSERT_FALSE(Hex("behind").HexNeighbor().IsUnlocked());
    Order(*priest, convert);
    Settle();

    EXPECT_EQ(HealthOf(priest), 0);
    EXPECT_THAT(Human().Army(), testing::ElementsAre(&convert));
    EXPECT_THAT(Rival().Army(), testing::IsEmpty());
    // Under fog the hex behind the convert was unknown; it opens because the convert now sees for
    // its new owner.
    EXPECT_TRUE(Hex("behind").HexNeighbor().IsUnlocked());
    EXPECT_FALSE(convert.IsHaveAction());
    // The convert arrives without an action and may attack from the next round on.
    PlayRound();
    EXPECT_TRUE(convert.MayAttack());

    const UnitsProgression& lines = *Settings().UnitsProgression;
    const UnitProgressionInfo place = lines.GetProgressionInfo(convert.Type(), Human());
    // A unique unit of a foreign culture has no line of its own here: looked up for its new owner,
    // it has to take the place of the unit that it replaces.
    EXPECT_EQ(lines.LineOf(place.Type).KeyAt(place.Level), Rival().Culture().ReplaceUnit);
}

TEST_F(Fights, ASpyRobsACityWithoutWarAndRebelsRiseOnlyAgainstACivilisation)
{
    // Equal ends of the range make the loot exactly 20. The settings are changed before the game
    // starts.
    Settings().SpySettings->AttackCityIncome = {20, 20};
    Assets::Load<RebelSpawnerSettings>("scene/RebelSpawner").RebelsCount = 2;
    Design(UnitType::Rebel).Cost = 3;
    Start(R"(
        m@:home m:a m m m#:town m m:gate m m@:rival m
          m     m   m m m       m m      . M        m)");
    SetRelation(DiplomacyStatus::Peece);

    Order(Field("a", Human(), {.Moves = 3, .Type = UnitType::Spy}), "town");
    Settle();
    EXPECT_EQ(Gold(), 20);
    // The spy is used up by the robbery, and a town without a civilisation sends no rebels, so the
    // army is empty.
    EXPECT_THAT(Human().Army(), testing::IsEmpty());

    ASSERT_GT(City("rival").Income(), 0);
    Order(Field("gate", Human(), {.Type = UnitType::Spy}), "rival");
    Settle();
    // The second robbery adds 20, and two rebels at 3 each are paid for by the robber: 40 - 6 =
    // 34.
    EXPECT_EQ(Gold(), 20 + 20 - 2 * 3);
    EXPECT_EQ(City("rival").Income(), 0);
    EXPECT_EQ(Relation(), DiplomacyStatus::Peece);
    ASSERT_EQ(Human().Army().size(), 2U);
    for (const Unit* rebel : Human().Army()) {
        EXPECT_EQ(rebel->Type(), UnitType::Rebel);
        EXPECT_TRUE(rebel->OccupatedHex().CanHaveGroundUnit());
    }
}

TEST_F(Fights, ASpySparesACityThatItsOwnSideTakesMeanwhile)
{
    Start("m@:home m:a m m m#:town m m m m@:rival");
    Unit& captor = Field("town", Human());
    Unit& spy = Field("a", Human(), {.Moves = 3, .Type = UnitType::Spy});
    ASSERT_TRUE(spy.SetDestionation(Hex("town")));
    // The city changes hands after the spy has set out but before a frame has passed, so the spy
    // arrives at a city of its own side. It must survive, and the income must stay.
    captor.PrivatizeCity();
    Settle();
    EXPECT_THAT(Human().Army(), testing::UnorderedElementsAre(&captor, &spy));
    EXPECT_GT(City("town").Income(), 0);
}

TEST_F(Fights, TheGameSlowsDownWhileTheHumanIsAttacked)
{
    Start(FIELD);
    Field("b", Human());
    Get<TimeManager>().SetUpSpeed();
    Wait(1);
    Field("c", Rival()).SetDestionation(Hex("b"));
    // The speed has to drop while the rival's fight is still running, and the fast scale has to
    // come back once it is over.
    WaitUntil([] { return Time::Scale() == Settings().TimeSettings->NormalTimeScale; }, 1);
    EXPECT_TRUE(HasFight());
    Settle();
    Wait(1);
    EXPECT_EQ(Time::Scale(), Settings().TimeSettings->UpTimeScale);
}

TEST_F(Fights, ProjectilesLandOnATargetThatMoves)
{
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({3, 0, 0});
    // The curve peaks at height 1 halfway, so a flight of 1 second must be that high after half a
    // second.
    const ProjectileTemplate stone{.Model = "projectiles/Stone", .Curve = {{{0, 0}, {0.5F, 1}, {1, 0}}}};
    Projectile& thrown = stone.Create(Vec3{0});
    Projectile& straight = SceneObject::Create("Bolt").Add<LinerProjectile>();
    std::vector<float> misses;
    thrown.MoveTimeBased(target, 1, [&] { misses.push_back(distance(thrown.Object().Position(), target.Position())); });
    straight.MoveSpeedBased(target, 4,
                            [&] { misses.push_back(distance(straight.Object().Position(), target.Position())); });

    Wait(0.5F);
    EXPECT_NEAR(thrown.Object().Position().y, 1, 0.1);
    // The bolt has covered 2 of its 3 units when the target steps aside by 2. About 2.24 units
    // remain, which takes 0.56 seconds at speed 4, so both projectiles arrive within the wait,
    // provided they steer after the target.
    target.SetPosition({3, 0, 2});
    Wait(0.6F);
    // Two entries mean that each arrival was reported once.
    EXPECT_THAT(misses, testing::ElementsAre(testing::Le(0.1F), testing::Le(0.1F)));
}
