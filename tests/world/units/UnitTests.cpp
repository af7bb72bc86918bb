/*
 * Covers a unit's life from its price and first step to its death, with city capture, saving and
 * the lines of progression in between. Designs and cultures are shared settings that tests alter
 * in place, while the units come from Field, Place, UnitSpawner or a city's purchase. A new unit
 * can act after a round has passed, and a killed one gives up its hex at once but its object lives
 * on for a while. Where a test outlives its unit it therefore holds a Handle, which turns null
 * with the object.
 */
#include "civilisations/cultures/FractionInfo.h"
#include "support/UnitsTest.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/ModifiableHex.h"
#include "world/movement/PathManager.h"
#include "world/selection/HexSelectable.h"
#include "world/units/UnitSpawner.h"
#include "world/units/UnitsProgression.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Units = UnitsTest;

} // namespace

// HealthChanged passes on the difference that was asked for, not the one that took effect: 5 is
// announced at full health, where nothing changes and Updated stays silent. The second life turns
// -99 into a health of 1. It is then spent, so the next fatal -1 is answered with KillBack.
TEST_F(Units, HealthIsClampedAndASecondLifeIsSpentOnce)
{
    Start(FIELD);
    Unit& unit = Field("a", Human(), {.HasSecondLife = true, .KillsBack = true});
    std::vector<int> announced;
    int updates = 0;
    unit.HealthChanged.Subscribe(*this, [&](int difference) { announced.push_back(difference); });
    unit.Updated.Subscribe(*this, [&] { ++updates; });

    EXPECT_EQ(unit.ApplyHealth(5), ChangeHealthAction::None);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(unit.ApplyHealth(-99), ChangeHealthAction::Rebrith);
    EXPECT_EQ(HealthOf(&unit), 1);
    EXPECT_EQ(unit.ApplyHealth(-1), ChangeHealthAction::KillBack);
    EXPECT_FALSE(unit.IsDead());
    EXPECT_THAT(announced, ElementsAre(5, -99, -1));
}

// With a full health of 10 the unit would go to 7, then 9 after one round, then 10, as the second
// heal of 2 is cut off at the top.
TEST_F(Units, ANewUnitWaitsForItsFirstStepAndHealsWithEach)
{
    Design(UnitType::Warrior).Info.HealPerTurn = 2;
    Start(FIELD, {.Gold = 100});
    Unit& unit = Get<UnitSpawner>().Spawn(UnitType::Warrior, Hex("a"), Vec3{0}, Human(), nullptr);
    const int full = HealthOf(&unit);
    unit.ApplyHealth(-3);
    // The unit has not had its first step, so the order leaves it on a.
    Order(unit, "b");
    EXPECT_EQ(Hex("a").Occupant(), &unit);

    PlayRound();
    EXPECT_TRUE(unit.MayAttack());
    EXPECT_EQ(HealthOf(&unit), full - 1);
    PlayRound();
    EXPECT_EQ(HealthOf(&unit), full);
}

TEST_F(Units, TapsPassFromUnitToUnitAndThroughToTheHexBelow)
{
    Start(FIELD);
    const Unit& garrison = Field("home", Human());
    const Unit& other = Field("b", Human());
    const Unit& enemy = Field("gate", Rival());

    Tap(enemy);
    EXPECT_EQ(Screens->UnitPanel, nullptr);
    EXPECT_THAT(Get<PathManager>().PathPoints(), IsEmpty());
    // An unmarked hex is named by column and row. Were the enemy under the player's control, this
    // tap would send it away from gate.
    Tap("6-1");
    EXPECT_EQ(Hex("gate").Occupant(), &enemy);

    Tap(other);
    Tap(garrison);
    EXPECT_EQ(Screens->UnitPanel, &garrison);
    // The garrison is selected already, so the second tap goes through to the city on the same
    // hex.
    Tap(garrison);
    EXPECT_EQ(Screens->UnitPanel, nullptr);
    EXPECT_EQ(Screens->CityPanel, &City("home"));
    EXPECT_THAT(Get<PathManager>().PathPoints(), IsEmpty());
}

// Death closes the panel and frees the hex within the same call, while the body stays in the world
// for a time.
TEST_F(Units, ABodyFreesItsHexAtOnceAndCatchesNoTaps)
{
    Start(FIELD);
    const Handle fallen = &Field("b", Human());
    Tap(*fallen);
    fallen->Kill();
    EXPECT_EQ(Screens->UnitPanel, nullptr);

    Unit& next = Field("a", Human());
    Order(next, "b");
    EXPECT_EQ(Hex("b").Occupant(), &next);
    // Compared with null without being followed: the object still exists beside its successor, and
    // after the wait it is gone.
    EXPECT_NE(fallen, nullptr);
    Wait(3);
    EXPECT_EQ(fallen, nullptr);
}

TEST_F(Units, ACityIsEnteredInOneStepAndCapturedInTheNext)
{
    Start("m@:home m m m:a m#:town m m m m@:rival", {.Gold = 100});
    CultureOf(Human()).MoneyFromCityOccupation = 7;
    // Bought from home so that it belongs to that city's army. The checks at the end can then see
    // it leave one army and join the other.
    ASSERT_TRUE(City("home").TryBuyUnit(UnitType::Warrior, &Hex("a")));
    Unit& unit = *Hex("a").Occupant();
    // A bought unit has no action until its first step comes.
    PlayRound();

    Order(unit, "town");
    Settle();
    EXPECT_THAT(Screens->Notices, Contains("SID_NOTIF_YOU_CAN_CAPTURE_CITY"));
    // Entering uses up the step, so the capture has to wait for the next round.
    EXPECT_FALSE(unit.CanDoAction());
    PlayRound();
    EXPECT_TRUE(unit.IsCaptureMarkerShown());

    // Read just before the capture, because the purchase and the rounds change the gold too.
    const float gold = Gold();
    unit.PrivatizeCity();
    EXPECT_EQ(City("town").Owner(), &Human());
    EXPECT_EQ(Gold(), gold + 7);
    EXPECT_THAT(City("town").CityArmy().Army(), ElementsAre(&unit));
    EXPECT_THAT(City("home").CityArmy().Army(), IsEmpty());
    EXPECT_FALSE(unit.IsCaptureMarkerShown());
    EXPECT_FALSE(unit.IsHaveAction());
}

// Entering the city by order starts a war. Peace is then set again, so if putting the unit back
// into the city counted as entering it, the relation after Continue would be war.
TEST_F(Units, WalkingIntoARivalsCityIsWarButBeingRestoredThereIsNot)
{
    Start(FIELD);
    Unit& unit = Field("gate", Human(), {.HasSecondLife = true});
    unit.ApplyHealth(-4);
    unit.SetMaintenance(0);
    Order(unit, "rival");
    Settle();
    EXPECT_EQ(Relation(), DiplomacyStatus::War);

    SetRelation(DiplomacyStatus::Peece);
    PlayRound();
    ASSERT_TRUE(Continue());
    EXPECT_EQ(Relation(), DiplomacyStatus::Peece);
    // Looked up through its hex, since the earlier reference belongs to the game before Continue.
    // The 6 is what the loss of 4 left, and the unspent second life shows as no lethal damage.
    const UnitInfo restored = Hex("rival").Occupant()->GetUnitInfo();
    EXPECT_EQ(restored.CurrentHealth, 6);
    EXPECT_EQ(restored.MaintenanceCost, 0);
    EXPECT_FALSE(restored.LethalDamageReceived);
}

// FROM_SETTINGS stands for the design's cost of 10, and another price replaces it. A free unit
// makes either price 0 and is used up by that, but a price of 0 leaves it for the next unit. The
// points are added in full whatever was paid.
TEST_F(Units, WhatAUnitCostsAndWhenItUsesUpAFreeOne)
{
    Design(UnitType::Warrior).Cost = 10;
    Design(UnitType::Warrior).Points = 3;
    const struct {
        int Price;
        bool IsFree;
        float Paid;
        bool StaysFree;
    } cases[] = {
        {UnitSpawner::FROM_SETTINGS, false, 10, false},
        {UnitSpawner::FROM_SETTINGS, true, 0, false},
        {4, false, 4, false},
        {4, true, 0, false},
        {0, true, 0, true},
    };
    // The first case pays 10 out of 5, so Spawn takes the price without asking whether there is
    // enough.
    Start(FIELD, {.Gold = 5});
    for (const auto& c : cases) {
        const float gold = Gold();
        const float points = Human().PointsCount();
        Human().FreeInfo().NextUnitIsFree = c.IsFree;
        Unit& unit = Get<UnitSpawner>().Spawn(UnitType::Warrior, Hex("a"), Vec3{0}, Human(), nullptr, c.Price);
        EXPECT_EQ(gold - Gold(), c.Paid);
        EXPECT_EQ(Human().PointsCount() - points, 3);
        EXPECT_EQ(Human().FreeInfo().NextUnitIsFree, c.StaysFree);
        // A second unit on an occupied hex is an error, not a replacement.
        EXPECT_THROW(Place(UnitType::Warrior, "a", Human()), std::logic_error);
        // Frees a for the next case.
        unit.Kill(true);
    }
}

TEST_F(Units, StartUnitsTakeTheNearestFreeLandAndTheSlotsThatThereAre)
{
    Start("m@:home . M m:far m m m m@:rival");
    CityModifier& city = City("home");
    // Starts at 1 to leave exactly one slot open. In this single row the units stand from 4-0 on,
    // beyond far, so that home and far stay free.
    for (int slot = 1; slot < city.CityArmy().SlotsAt(city.TargetLevel()); ++slot)
        city.AddArmy(Field(fmt::format("{}-0", 3 + slot), Human()));
    const size_t before = Human().Army().size();

    const std::vector lines(3, UnitProgressionType::MeeleAttack);
    Get<UnitSpawner>().SpawnManyUnitsOfCity(lines, Human(), city);
    // Three units are asked for and two come. The one on home takes the last slot, and the one on
    // far belongs to no city. The water and the M between them are skipped.
    ASSERT_EQ(Human().Army().size(), before + 2);
    EXPECT_EQ(Hex("home").Occupant()->CityOwner(), &city);
    EXPECT_EQ(Hex("far").Occupant()->CityOwner(), nullptr);
}

// The line holds the warrior at level 0 and the swordman at level 1 for a price of 7. At level 1
// the culture gets its unique unit instead, for the same 7.
TEST_F(Units, AUniqueUnitStandsInItsLineForTheOneItReplaces)
{
    using enum UnitProgressionType;
    Start(FIELD);
    FractionInfo& culture = CultureOf(Human());
    culture.UniqueUnit = &Design(UnitType::Legioner);
    culture.ReplaceUnit = &Design(UnitType::Swordman);
    const UnitsProgression lines{.ProgressionMeleeAttack{{&Design(UnitType::Warrior), 0}, {culture.ReplaceUnit, 7}}};

    EXPECT_EQ(lines.GetProgressionOfLevel(MeeleAttack, culture, 1).Settings, culture.UniqueUnit);
    EXPECT_EQ(lines.GetProgressionOfLevel(MeeleAttack, culture, 1).Price, 7);
    // Past the end, the last entry is given as it is written, without the exchange. An empty line
    // or a negative level gives no unit, while a unit in no line, or the line None, throws.
    EXPECT_EQ(lines.GetProgressionOfLevel(MeeleAttack, culture, 2).Settings, culture.ReplaceUnit);
    EXPECT_EQ(lines.GetProgressionOfLevel(Ships, culture, 0).Settings, nullptr);
    EXPECT_EQ(lines.GetProgressionOfLevel(MeeleAttack, culture, -1).Settings, nullptr);
    EXPECT_EQ(lines.GetProgressionInfo(UnitType::Legioner, Human()).Level, 1);
    EXPECT_THROW(lines.GetProgressionInfo(UnitType::Spy, Human()), std::logic_error);
    EXPECT_THROW(lines.GetProgressionOfLevel(None, culture, 0), std::logic_error);

    SerializableDictionary<UnitProgressionType, int> levels{{MeeleAttack, -1}};
    lines.SetProgressionLevelOfUnit(*culture.ReplaceUnit, levels);
    // The warrior's level 0 comes after the swordman's 1 and must not pull the line back down.
    lines.SetProgressionLevelOfUnit(Design(UnitType::Warrior), levels);
    EXPECT_EQ(levels[MeeleAttack], 1);
}

TEST_F(Units, EveryKindCanFightAndLeaveTheField)
{
    Start("m@:home m m:a m:b m m@:rival\n m m .:water m m m", {.Technologies = {TechnologyType::Fishery}});
    for (const auto& [type, design] : Settings().UnitsContainer->Units) {
        SCOPED_TRACE(EnumName(type));
        // A design without a boat is a ship itself and has to be placed on water.
        const Handle unit = &Place(type, design->Prefab.Boat ? "a" : "water", Rival());
        // Health of 99 lets the target outlive any kind, and the kill below removes it.
        const Handle attacker = &Field("b", Human(), {.Health = 99, .Attack = 0, .Range = 2});
        unit->OnStepAvailable();
        // Kinds meant for attacking cities refuse a unit in the open, so for them the health stays
        // at 99. For the others it falls by their full combat power, for example from 99 to 95
        // with a power of 4.
        EXPECT_EQ(unit->SetDestionation(Hex("b")), !design->Info.CityAttack);
        Settle();
        EXPECT_EQ(HealthOf(attacker), design->Info.CityAttack ? 99 : 99 - design->Info.CombatPower);

        unit->Kill();
        attacker->Kill(false, true);
        // Both objects must be gone before the next kind is placed on the same hexes.
        WaitUntil([&] { return !unit && !attacker; }, 10);
    }
}
