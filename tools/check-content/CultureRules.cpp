/*
 * Checks the cultures with their city tables, and the statuses, adding a finding for each breach
 * instead of stopping at it. CheckCultures holds the common city tables to the rules first, then
 * takes the culture of each FractionType through CheckCulture, which measures the culture's own
 * tables against the common ones. CheckStatuses is a separate walk of the same kind over
 * FractionStatusType. Both rely on the settings being loaded and on the tables holding an entry
 * for each enum value they visit.
 */
#include "check-content/Rules.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CitiesSettings.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/cultures/Fractions.h"
#include "civilisations/statuses/FractionStatus.h"

#include <algorithm>

namespace {

// In turns. CheckStatuses compares with >=, so a Duration of 2 passes and 1 is reported.
constexpr int SHORTEST_STATUS = 2;

// CheckCultures passes the common table as both arguments to check that table itself, and the rule
// on the number of levels then holds of itself.
void CheckCityTables(const CitiesSettings& tables, const CitiesSettings& common, Findings& findings)
{
    const std::vector<CityLevel>& levels = tables.CityLevels;
    const std::string place = PlaceOf(tables);
    // The test for an empty list has to come first, since levels[0] may only be read when there is
    // a level.
    findings.Require(!levels.empty() && levels[0].Cells >= 1 && levels[0].Army >= 1, place,
                     "level 0 needs Cells and Army of at least 1");
    findings.Require(levels.size() <= common.CityLevels.size(), place,
                     "it has more levels than the common table, which gives the borders");
    findings.Require(std::ranges::is_sorted(levels, {}, &CityLevel::Population), place,
                     "the levels must rise in population");
}

/// The game takes these from the common table alone, so a culture's own value would be a number that does nothing.
void CheckCommonColumns(const CitiesSettings& tables, const CitiesSettings& common, Findings& findings)
{
    const std::string place = PlaceOf(tables);
    const auto requireCommon = [&](bool isCommon, std::string_view column) {
        findings.Require(isCommon, place, "{} differs from the common table's, which is the only one that counts",
                         column);
    };
    requireCommon(tables.CityViewRange == common.CityViewRange, "CityViewRange");
    requireCommon(tables.NeutralPrivatizePoints == common.NeutralPrivatizePoints, "NeutralPrivatizePoints");
    requireCommon(tables.PlayerPrivatizePoints == common.PlayerPrivatizePoints, "PlayerPrivatizePoints");
    // Stops at the shorter list, because a table with too many levels is reported by
    // CheckCityTables but still gets here. With 6 levels against 5 common ones, levels 0 to 4 are
    // compared.
    for (size_t level = 0; level < std::min(tables.CityLevels.size(), common.CityLevels.size()); ++level) {
        requireCommon(tables.CityLevels[level].Cells == common.CityLevels[level].Cells,
                      fmt::format("CityLevels[{}].Cells", level));
    }
}

void CheckCityModels(const FractionInfo& culture, size_t sets, size_t levels, Findings& findings)
{
    // The count of sets is tested on its own because all_of holds for an empty list. Sets beyond
    // the required number are checked too: for 1 set of 5 models, a culture with sets of 5 and 4
    // models fails.
    const bool isComplete =
        culture.CityModels.size() >= sets &&
        std::ranges::all_of(culture.CityModels, [&](const auto& set) { return set.size() >= levels; });
    findings.Require(isComplete, PlaceOf(culture), "CityModels needs {} set(s) of {} model(s)", sets, levels);
}

void CheckCulture(FractionType key, const FractionInfo& culture, const CitiesSettings& common, Findings& findings)
{
    const std::string place = PlaceOf(culture);
    findings.Require(culture.CultureType == key, place, "the table lists it as {}", EnumName(key));
    findings.Require(static_cast<bool>(culture.Icon), place, "it needs an icon");
    // The checks below read the feature and its tables, so a culture without them is left here
    // with the findings it has so far.
    if (!culture.Feature || !culture.Feature->_citiesSettings) {
        findings.Add(place, "it needs a feature with city tables");
        return;
    }

    // The neutral culture needs two sets with a model each, and is spared the rules on units, city
    // tables and city names.
    if (key == FractionType::NEUTRAL) {
        CheckCityModels(culture, 2, 1, findings);
        return;
    }
    findings.Require(culture.UniqueUnit && culture.ReplaceUnit && !culture.StartTechnologies.empty(), place,
                     "the menu shows its unique unit and its start technology");
    // None must have an icon, a feature and the units for the menu, but nothing that concerns
    // cities.
    if (key == FractionType::None)
        return;

    const CitiesSettings& tables = culture.Feature->CitiesSettings();
    // Compares addresses, not values. A culture that shares the common table has nothing of its
    // own to check, and checking it again would repeat the common table's findings for each such
    // culture.
    if (&tables != &common) {
        CheckCityTables(tables, common, findings);
        CheckCommonColumns(tables, common, findings);
    }
    // The models follow the culture's own levels, so a table of 5 levels asks for 5 models in each
    // set.
    CheckCityModels(culture, 1, tables.CityLevels.size(), findings);
    findings.Require(!culture.CityNames.empty(), place, "it needs city names");
}

} // namespace

void CheckCultures(const GlobalSOContainer& settings, Findings& findings)
{
    const Fractions& cultures = *settings.Cultures;
    CheckCityTables(*settings.CitiesSettings, *settings.CitiesSettings, findings);
    for (const FractionType type : EnumValues<FractionType>())
        CheckCulture(type, *cultures.CulturesContainer[type], *settings.CitiesSettings, findings);
    findings.Require(cultures.NeutralCulture == cultures.CulturesContainer[FractionType::NEUTRAL], PlaceOf(cultures),
                     "NeutralCulture must be the table's NEUTRAL");
}

void CheckStatuses(const GlobalSOContainer& settings, Findings& findings)
{
    for (const FractionStatusType type : EnumValues<FractionStatusType>()) {
        const FractionStatus& status = *settings.FractionStatusesContainer->Statuses[type];
        findings.Require(status.StatusType == type, PlaceOf(status), "the table lists it as {}", EnumName(type));
        findings.Require(status.Duration >= SHORTEST_STATUS, PlaceOf(status),
                         "it must last {} turns, since its first tick comes in the step that it begins in",
                         SHORTEST_STATUS);
    }
}
