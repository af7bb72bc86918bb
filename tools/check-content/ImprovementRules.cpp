/*
 * Checks the table of improvements, entry by entry and then as a whole. CheckImprovements holds
 * each entry to CheckEntry, and those that can be built as improvements also to
 * CheckBuildIsOpened, which looks for them in the technologies. CheckResources then depends on the
 * order of the table, and CheckFixedEntries on certain keys being there. A missing key throws, but
 * by then the other checks have added their findings.
 */
#include "check-content/Rules.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/IsImprovmentChecker.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "civilisations/technology/TechnologyTree.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "framework/utilities/ListSupport.h"

namespace {

using enum InteractionActionType;

// These two pass as improvements in IsImprovmentChecker::Check or not, but are in either case
// excused from needing a technology and points.
bool IsConstructionSite(InteractionActionType type)
{
    return type == BuildingGround || type == BuildingWater;
}

void CheckEntry(InteractionActionType key, const HexUpgrade& entry, const CellImprovments& table, Findings& findings)
{
    const std::string place = PlaceOf(entry);
    findings.Require(entry.BuildType == key, place, "the table lists it as {}", EnumName(key));
    findings.Require(!Contains(entry.CanBuildImprovment, None), place,
                     "None in CanBuildImprovment would suppress every offer by terrain");
    // Either one is enough: an entry with a CircleIcon passes without a model.
    findings.Require(entry.CircleIcon || entry.Model, place, "it stands on a hex, so it needs a model");

    for (const InteractionActionType base : entry.CanBuildImprovment) {
        // Find gives a pointer to the table's own pointer, or null for a key without an entry,
        // hence the two dereferences below. A base without an entry passes. So does the entry's
        // own key, since a wonder has to list itself for its next stage.
        const HexUpgrade* const* below = table.Upgrades.Find(base);
        findings.Require(base == key || !below || !(*below)->IsMiracle(), place, "nothing may be built on a wonder");
    }
    if (entry.IsMiracle()) {
        findings.Require(entry.CanBuild.empty() && !entry.CanBuildCells.empty(), place,
                         "a wonder is built by terrain, and not on a resource");
        // The list must be exactly this one key. An empty list, a second key or the same key twice
        // is a breach.
        findings.Require(entry.CanBuildImprovment == std::vector{key}, place,
                         "a wonder lists only itself in CanBuildImprovment, which offers its next stage");
        findings.Require(entry.Feature->BuildsCount >= 1, place, "a wonder needs at least one stage");
    }
}

void CheckBuildIsOpened(const HexUpgrade& entry, const GlobalSOContainer& settings, Findings& findings)
{
    // The technology must be found and also stand in the tree, since one that is only in the
    // container does not count. The null test comes first, so the tree is only searched for a real
    // technology.
    const TechnologyInfo* technology = settings.TechnologiesContainer->FindOpening(entry);
    findings.Require(technology && Contains(settings.TechnologyTree->TreeElements, TreeElementData{technology, {}, {}}),
                     PlaceOf(entry), "no technology of the tree opens it");
    findings.Require(entry.Points > 0, PlaceOf(entry),
                     "without points it brings a computer player no nearer its target");
}

/// A resource always offers the same action, but takes its lock from the first entry that lists the resource.
void CheckResources(const CellImprovments& table, Findings& findings)
{
    // The three forests share one action; each of the other resources has its own.
    const std::pair<ResourceType, InteractionActionType> builds[] = {
        {ResourceType::ForestPlain, Lamber},   {ResourceType::ForestSnow, Lamber},
        {ResourceType::ForestDesert, Lamber},  {ResourceType::Cows, PastureCows},
        {ResourceType::Sheeps, PastureSheeps}, {ResourceType::Stone, Mine},
        {ResourceType::Wheat, Mill},           {ResourceType::Fish, Fishing},
    };
    for (const auto& [resource, build] : builds) {
        // Searches in the table's own order, so moving an entry can cause a breach as surely as
        // editing one. If Mill also listed Fish and stood before Fishing, Fish would be reported.
        const auto first = std::ranges::find_if(
            table.Upgrades, [&](const auto& entry) { return Contains(entry.second->CanBuild, resource); });
        findings.Require(first != table.Upgrades.end() && first->first == build, PlaceOf(table),
                         "the first entry that lists {} must be {}", EnumName(resource), EnumName(build));
    }
}

/// The entries that the rules ask for by name. Looking up a missing one throws.
void CheckFixedEntries(const CellImprovments& table, Findings& findings)
{
    for (const InteractionActionType type : {Ruins, DestroyedGround, DestroyedWater, BuildingGround, BuildingWater}) {
        const HexUpgrade& entry = *table.Upgrades[type];
        findings.Require(entry.IncomeImprove == 0 && entry.PopulationImprove == 0, PlaceOf(entry),
                         "it must yield nothing");
    }
    // Unlike in CheckEntry, a model cannot stand in for the icon here.
    for (const InteractionActionType type : {Remove, ClearResource}) {
        const HexUpgrade& entry = *table.Upgrades[type];
        findings.Require(entry.CircleIcon && entry.Cost == 0, PlaceOf(entry),
                         "it must be an instant action that costs nothing");
    }
    const HexUpgrade& dock = *table.Upgrades[Dock];
    // Compares whole lists, so Shallow together with any other cell type fails, as does an empty
    // list.
    findings.Require(dock.CanBuildCells == std::vector{CellType::Shallow}, PlaceOf(dock),
                     "a dock stands in the shallows only");
}

} // namespace

void CheckImprovements(const GlobalSOContainer& settings, Findings& findings)
{
    const CellImprovments& table = *settings.CellImprovments;
    for (const auto& [key, entry] : table.Upgrades) {
        CheckEntry(key, *entry, table, findings);
        // Entries such as Remove or Ruins are in the same table, so the table's keys are filtered
        // before a technology is asked for.
        if (IsImprovmentChecker::Check(key) && !IsConstructionSite(key))
            CheckBuildIsOpened(*entry, settings, findings);
    }
    CheckResources(table, findings);
    CheckFixedEntries(table, findings);
}
