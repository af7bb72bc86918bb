/*
 * Builds wonders and checks when their bonuses start, whom they reach and when they end. Bonus
 * sizes are written into the feature assets before Start; a wonder is then raised stage by stage
 * with ApplyAction or at once with BuildWonder. Capture, looting and removal take it away again,
 * and the figures must follow.
 */
#include "civilisations/improvements/LootImprovmentTool.h"
#include "civilisations/wonders/MiracleController.h"
#include "civilisations/wonders/WonderFeatures.h"
#include "support/RealmTest.h"

using testing::IsEmpty;

class Wonders : public RealmTest {
protected:
    /// Gardens of three stages that give every farm 10 more population.
    Wonders()
    {
        auto& gardens = Asset<HangingGardensFeatures>("wonders/HangingGardens");
        gardens.BuildsCount = 3;
        gardens.Upgrades = {&Entry(Action::Farm)};
        // One farm lifts a city's population from 2 to 12, so a bonus that is missing or counted
        // twice stands out.
        gardens.ExtraPopulation = 10;
        Entry(Action::HangingGardens).CanBuildCells = {CellType::Meadow};
    }
};

TEST_F(Wonders, RiseInPaidStagesAndCountOnlyWhenComplete)
{
    // 15 gold pays for the farm and two stages at 5 each. The third stage is still carried out
    // with nothing left.
    Start(THREE_CITIES, {.Gold = 15, .Technologies = {TechnologyType::Mathematics}});
    Slot("west").ApplyAction(Action::Farm);
    EXPECT_TRUE(Slot("east").GetAvailableActionsForBuild(Human())[Action::HangingGardens]);

    Slot("east").ApplyAction(Action::HangingGardens);
    Slot("east").ApplyAction(Action::HangingGardens);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(City("home").Population(), 2);
    ASSERT_EQ(Screens->SideNotices.size(), 1);
    EXPECT_EQ(Screens->SideNotices.begin()->second.BottomRightConent.Text, "2/3");
    EXPECT_TRUE(Slot("east").GetAvailableActionsForBuild(Human())[Action::HangingGardens]);
    EXPECT_FALSE(Slot("farEast").GetAvailableActionsForBuild(Human())[Action::HangingGardens]);

    Slot("east").ApplyAction(Action::HangingGardens);
    EXPECT_EQ(City("home").Population(), 12);
    EXPECT_THAT(Screens->SideNotices, IsEmpty());
    EXPECT_EQ(Screens->Notices.back(), "SID_HAS_BEEN_BUILD");
}

TEST_F(Wonders, ACaptureTakesTheBonusFromAllTheLosersCitiesToAllTheWinners)
{
    Start(THREE_CITIES);
    Capture(Rival(), "town");
    // Each side gets a farm in a city other than the captured town, so the bonus is seen moving
    // between whole realms and not just with the wonder's own city.
    Slot("west").ApplyAction(Action::Farm);
    Slot("rivalWest").ApplyAction(Action::Farm);
    BuildWonder(Action::HangingGardens, "townWest");
    ASSERT_EQ(City("rival").Population(), 12);
    EXPECT_THAT(Screens->SideNotices, IsEmpty());

    Capture(Human(), "town");
    EXPECT_EQ(Get<MiracleController>().GetMiracleOwner(Action::HangingGardens), &Human());
    EXPECT_EQ(City("rival").Population(), 2);
    EXPECT_EQ(City("home").Population(), 12);
}

TEST_F(Wonders, LootingTheStatueReleasesTheUnitsThatItMadeRoomFor)
{
    Asset<ZeusStatuesFeature>("wonders/ZeusStatue").ExtraArmySlots = 1;
    Start(THREE_CITIES);
    BuildWonder(Action::ZeusStatue, "east");
    // The first unit is sent to west and the second, with no hex given, appears at home. Both fit
    // because the statue adds a slot to the single one the city has.
    ASSERT_TRUE(City("home").TryBuyUnit(UnitType::Warrior, &Hex("west")));
    ASSERT_TRUE(City("home").TryBuyUnit(UnitType::Warrior));

    LootImprovmentTool::Loot(Slot("east"));
    // The unit bought last is the one let go: it stays on its hex, but without a city.
    EXPECT_THAT(City("home").CityArmy().Army(), testing::ElementsAre(Hex("west").Occupant()));
    EXPECT_EQ(Hex("home").Occupant()->CityOwner(), nullptr);
    EXPECT_FALSE(Get<MiracleController>().HasMiracle(Action::ZeusStatue));
    EXPECT_EQ(Slot("east").BuildStady(), 0);
}

TEST_F(Wonders, EachGivesItsOwnBonusUntilItIsRemoved)
{
    const HexUpgrades farms{&Entry(Action::Farm)};
    const UnitSettings* archer = &Asset<UnitSettings>("units/Archer");
    Asset<PyramidFeature>("wonders/Pyramids").ExtraBuildsCount = 2;
    Asset<GreatLibraryFeature>("wonders/GreatLibrary").ExtraTech = 2;
    auto& colossus = Asset<ColossusFeature>("wonders/Colossus");
    colossus._colossusFeature = farms[0];
    colossus.ExtraIncome = 2;
    auto& mausoleum = Asset<MausoleumFeature>("wonders/Mausoleum");
    mausoleum.Upgrades = farms;
    mausoleum.ExtraIncome = 2;
    auto& temple = Asset<TempleOfArtemisFeature>("wonders/TempleOfArtemis");
    temple.UpgradableUnits = {archer};
    temple.ExtraAttackDistance = 2;
    auto& lighthouse = Asset<LighthouseFeature>("wonders/Lighthouse");
    lighthouse.UpgradableUnits = {archer};
    lighthouse.ExtraDamage = 2;

    Start(THREE_CITIES);
    // The farm and the archer are what several bonuses act on; without them income, range and
    // damage would not move.
    Slot("west").ApplyAction(Action::Farm);
    const Unit& unit = Place(UnitType::Archer, "home", Human());
    // Each bonus is set to 2, so one check serves all rows. The lambdas read the figure afresh at
    // each call, where a stored number would not follow the wonder.
    const std::pair<Action, std::function<double()>> cases[] = {
        {Action::Pyramids, [&] { return City("home").CityInteractions().MaxBuildingLimit(); }},
        {Action::GreatLibrary, [&] { return Human().Progress().TechLimitPerTurn(); }},
        {Action::Colossus, [&] { return City("home").Income(); }},
        {Action::Mausoleum, [&] { return City("home").Income(); }},
        {Action::TempleOfArtemis, [&] { return unit.GetUnitInfo().GetAttackDistance(); }},
        {Action::Lighthouse, [&] { return unit.GetUnitInfo().GetAttackDamage(); }},
    };
    for (const auto& [wonder, figure] : cases) {
        const double before = figure();
        BuildWonder(wonder, "east");
        EXPECT_EQ(figure(), before + 2) << EnumName(wonder);
        // The wonders take turns on the same hex, so removal also clears the ground for the next
        // row.
        Slot("east").ApplyAction(Action::Remove);
        EXPECT_EQ(figure(), before) << EnumName(wonder);
    }
}

TEST_F(Wonders, TheLighthouseHealsWhenItIsBuiltAndNotAgainOnContinuing)
{
    auto& lighthouse = Asset<LighthouseFeature>("wonders/Lighthouse");
    lighthouse.UpgradableUnits = {&Asset<UnitSettings>("units/Warrior")};
    lighthouse.ExtraHP = 5;
    Start(THREE_CITIES);
    Unit& unit = Place(UnitType::Warrior, "home", Human());
    // Sets health to 2, so the 5 from the lighthouse makes 7. A second healing on loading would
    // give 12.
    unit.ApplyHealth(2 - Health(unit));
    BuildWonder(Action::Lighthouse, "east");
    Slot("west").ApplyAction(Action::HangingGardens);
    EXPECT_EQ(Health(unit), 7);

    WriteSave(SessionData::OfSession());
    ASSERT_TRUE(Continue());
    // Found again through its hex, as the earlier reference belongs to the game before Continue.
    const UnitInfo restored = Hex("home").Occupant()->GetUnitInfo();
    EXPECT_EQ(restored.CurrentHealth, 7);
    EXPECT_EQ(restored.GetHP(), restored.Health + 5);
    EXPECT_EQ(Screens->SideNotices.size(), 1) << "the unfinished gardens";
}
