/*
 * Proves that the content checks notice broken settings. Each row of one table spoils a loaded
 * asset in memory, runs a single check over the settings and looks for a piece of text among the
 * findings. The files on disk are not touched: the spoiling works on the objects that the check
 * reads afterwards. Every row begins with a restart and a fresh load of the settings, so the rows
 * do not depend on their order.
 */
#include "app/GlobalSOContainer.h"
#include "check-content/Rules.h"
#include "civilisations/ai/AITechnologyOrder.h"
#include "civilisations/cities/CitiesSettings.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/statuses/FractionStatus.h"
#include "civilisations/statuses/StatusKinds.h"
#include "civilisations/technology/TechnologyTree.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "session/events/EventsSettings.h"
#include "session/events/GameEvent.h"
#include "session/setup/SettingsHub.h"
#include "session/turns/MaintenanceRewardSettings.h"
#include "support/EngineTest.h"
#include "world/units/UnitSettings.h"
#include "world/units/UnitsProgression.h"

namespace {

using CivilisationRules = EngineTest;

// Hands out a reference to the loaded asset itself. Callers must edit through it, or bind it with
// auto&, because a change made to a copy would not reach the check.
template <class T>
T& Asset(const char* name)
{
    return Assets::Load<T>(name);
}

} // namespace

TEST_F(CivilisationRules, EachBreachIsNamed)
{
    const struct {
        // A plain function pointer, so the lambdas in the rows cannot capture. Each one looks up
        // its assets itself, which also keeps it from holding on to an object from before the
        // restart.
        void (*Spoil)();
        void (*Check)(const GlobalSOContainer&, Findings&);
        // A part of the expected line, long enough to tell the file or the rule and short enough
        // to survive a change in the rest of the wording.
        const char* Breach;
    } cases[] = {
        {[] { Asset<HexUpgrade>("improvements/Pyramids").CanBuildImprovment.clear(); }, CheckImprovements,
         "Pyramids.json: a wonder lists only itself"},
        {[] { Asset<HexUpgrade>("improvements/Farm").CanBuild = {ResourceType::Wheat}; }, CheckImprovements,
         "lists Wheat must be Mill"},
        {[] { Asset<TechnologyInfo>("technologies/Mining").CellImprovments.clear(); }, CheckImprovements,
         "Mine.json: no technology of the tree opens it"},
        {[] {
             auto& nodes = Asset<TechnologyTree>("TechnologyTree").TreeElements;
             // An edge from the last node back to the first closes a loop through the tree.
             nodes.back().Outputs.push_back(nodes.front().Self);
         },
         CheckTechnologies, "a cycle"},
        {[] {
             // Nodes refer to technologies by address, so the search needs the pointer of the
             // loaded asset and not its name.
             const TechnologyInfo* mining = &Asset<TechnologyInfo>("technologies/Mining");
             auto& nodes = Asset<TechnologyTree>("TechnologyTree").TreeElements;
             // The shortest cycle there is, one node with itself as an output. The result of find
             // is used unchecked, so Mining must have a node in the tree.
             std::ranges::find(nodes, mining, &TreeElementData::Self)->Outputs.push_back(mining);
         },
         CheckTechnologies, "Mining leads to itself, a cycle"},
        {[] { Asset<TechnologyTree>("TechnologyTree").TreeElements.pop_back(); }, CheckTechnologies, "it has no node"},
        {[] { Asset<CitiesSettings>("CitiesSettings").CityLevels.pop_back(); }, CheckCultures,
         "more levels than the common table"},
        {[] { Asset<CitiesSettings>("cities/China").CityLevels[1].Cells = 3; }, CheckCultures,
         "China.json: CityLevels[1].Cells differs from the common table's"},
        {[] { Asset<CitiesSettings>("cities/Norway").PlayerPrivatizePoints = 80; }, CheckCultures,
         "Norway.json: PlayerPrivatizePoints differs"},
        {[] { Asset<FractionInfo>("cultures/NEUTRAL").CityModels.pop_back(); }, CheckCultures, "CityModels needs 2"},
        {[] { Asset<FractionStatus>("statuses/Fire").Duration = 1; }, CheckStatuses, "Fire.json: it must last 2 turns"},
        {[] {
             // Takes away the order for one map and leaves the others of this level in place, so
             // the finding has to name both the level and the map.
             Asset<AITechnologyOrderContainer>("AITechnologyOrderContainer")
                 .Pressets[AIType::Mid]
                 .Pressets.RemoveAtKey(MapType::Bay);
         },
         CheckComputerPlayers, "Mid needs exactly one order on Bay"},
        {[] { Asset<EventsSettings>("EventsSettings").RuinsEvents.push_back(&Asset<GameEvent>("events/UnitDie")); },
         CheckEvents, "UnitDie.json may be impossible"},
        {[] { Asset<UnitSettings>("units/Warrior").Cost = -50; }, CheckPrices,
         "Warrior.json: Cost: gold that the game"},
        {[] { Asset<UnitSettings>("units/Archer").Info.MaintenanceCost = -1; }, CheckPrices,
         "Archer.json: Info.MaintenanceCost"},
        {[] { Asset<UnitsProgression>("UnitsProgression").ProgressionShooters.ValueAt(1) = -5; }, CheckPrices,
         "UnitsProgression.json: ProgressionShooters.units/"},
        {[] { Asset<HexUpgrade>("improvements/Pyramids").Cost = -12; }, CheckPrices, "Pyramids.json: Cost"},
        {[] { Asset<HexUpgrade>("improvements/Farm").LootingIncome = -3; }, CheckPrices, "Farm.json: LootingIncome"},
        {[] { Asset<TechnologyInfo>("technologies/Mining").CityCostGrow = -1; }, CheckPrices,
         "Mining.json: CityCostGrow"},
        {[] { dynamic_cast<NegativeGameEvent&>(Asset<GameEvent>("events/Riot")).SolveCostPercent = -30; }, CheckPrices,
         "Riot.json: SolveCostPercent"},
        {[] { Asset<GreatRulerStatus>("statuses/GreatRuler").ExtraIncome = -6; }, CheckPrices,
         "GreatRuler.json: ExtraIncome"},
        {[] { Asset<MaintenanceRewardSettings>("MaintenanceRewardSettings").GoldReward = -10; }, CheckPrices,
         "MaintenanceRewardSettings.json: GoldReward"},
    };
    for (const auto& c : cases) {
        // Restart and load come before the spoiling. In the other order the load could bring the
        // good values back, and without them the damage of earlier rows would still be there.
        Restart();
        LoadSettingsHub();
        c.Spoil();
        // New for each row, so a line found for an earlier row cannot satisfy a later one.
        Findings findings;
        c.Check(GlobalSOContainer::Instance(), findings);
        // Other findings are allowed, since one change may break several rules. An empty Costs
        // table is not the point here: a row claims its own breach and nothing about the rest.
        EXPECT_THAT(findings.Lines(), testing::Contains(testing::HasSubstr(c.Breach)));
    }
}
