/*
 * Holds every gold amount it looks at to one rule, that it is not below zero. CheckPrices hands
 * the settings to three helpers, for armies, buildings and fortunes, which walk the containers and
 * pass each amount with its place to NeverBelowZero. That one function words the finding, so a new
 * kind of price needs just one more call with a place that leads an author to the field. The
 * helpers share no state but the findings.
 */
#include "check-content/Rules.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/BarbariansSettings.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/cultures/Fractions.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/statuses/FractionStatus.h"
#include "civilisations/statuses/StatusKinds.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "session/events/EventsSettings.h"
#include "session/events/GameEvent.h"
#include "session/events/PositiveEvents.h"
#include "session/turns/MaintenanceRewardSettings.h"
#include "world/combat/SpySettings.h"
#include "world/units/UnitsContainer.h"
#include "world/units/UnitsProgression.h"

namespace {

/// A price below zero pays whoever buys, and an upkeep or a reward below zero turns the rule around.
void NeverBelowZero(double amount, const std::string& place, Findings& findings)
{
    // Zero passes, so a free unit or an absent reward is no breach. A NaN would fail, since it
    // compares false with everything.
    findings.Require(amount >= 0, place, "gold that the game charges or pays is never below 0, and this is {}", amount);
}

void CheckArmies(const GlobalSOContainer& settings, Findings& findings)
{
    for (const auto& [type, unit] : settings.UnitsContainer->Units) {
        NeverBelowZero(unit->Cost, PlaceOf(*unit) + ": Cost", findings);
        NeverBelowZero(unit->Info.MaintenanceCost, PlaceOf(*unit) + ": Info.MaintenanceCost", findings);
    }
    const UnitsProgression& lines = *settings.UnitsProgression;
    // Goes over the fields of the record by reflection, so a line added to UnitsProgression is
    // checked without a change here. Each field has to be a map from unit to price for the inner
    // loop to compile. The place joins the field's name and the unit's, since one record holds
    // many prices.
    records::ForEachField<UnitsProgression>([&](std::string_view name, auto member) {
        for (const auto& [unit, price] : lines.*member)
            NeverBelowZero(price, fmt::format("{}: {}.{}", PlaceOf(lines), name, Assets::NameOf(unit)), findings);
    });
    const MinMaxValue& spoils = settings.SpySettings->AttackCityIncome;
    // The smaller end is tested whichever field holds it: a Min of 5 with a Max of -3 gives -3 and
    // is reported, though Min alone would pass.
    NeverBelowZero(std::min(spoils.Min, spoils.Max), PlaceOf(*settings.SpySettings) + ": AttackCityIncome", findings);
    NeverBelowZero(settings.BarbariansSettings->LootReward, PlaceOf(*settings.BarbariansSettings) + ": LootReward",
                   findings);
    for (const auto& [type, culture] : settings.Cultures->CulturesContainer)
        NeverBelowZero(culture->MoneyFromCityOccupation, PlaceOf(*culture) + ": MoneyFromCityOccupation", findings);
}

void CheckBuildings(const GlobalSOContainer& settings, Findings& findings)
{
    for (const auto& [type, upgrade] : settings.CellImprovments->Upgrades) {
        NeverBelowZero(upgrade->Cost, PlaceOf(*upgrade) + ": Cost", findings);
        NeverBelowZero(upgrade->BuildIncome, PlaceOf(*upgrade) + ": BuildIncome", findings);
        NeverBelowZero(upgrade->LootingIncome, PlaceOf(*upgrade) + ": LootingIncome", findings);
    }
    for (const TechnologyInfo* technology : settings.TechnologiesContainer->TechnologyInfos) {
        NeverBelowZero(technology->StartCost, PlaceOf(*technology) + ": StartCost", findings);
        NeverBelowZero(technology->CityCostGrow, PlaceOf(*technology) + ": CityCostGrow", findings);
    }
}

void CheckFortunes(const GlobalSOContainer& settings, Findings& findings)
{
    const EventsSettings& events = *settings.EventsSettings;
    NeverBelowZero(events.DefaultSolveCost, PlaceOf(events) + ": DefaultSolveCost", findings);
    NeverBelowZero(events.DefaultGoldReward, PlaceOf(events) + ": DefaultGoldReward", findings);
    for (const GameEvent* event : events.AllEvents) {
        // The list holds events by their base type, so the cast picks out those that have these
        // fields. An event that is neither a disaster nor a gift passes through unchecked, as it
        // has no amount that this rule knows of.
        if (const auto* disaster = dynamic_cast<const NegativeGameEvent*>(event)) {
            NeverBelowZero(disaster->SolveCostPercent, PlaceOf(*event) + ": SolveCostPercent", findings);
            NeverBelowZero(disaster->RewardMoneyBonusPercent, PlaceOf(*event) + ": RewardMoneyBonusPercent", findings);
        }
        if (const auto* gift = dynamic_cast<const ResourceGift*>(event))
            NeverBelowZero(gift->GiftPercent, PlaceOf(*event) + ": GiftPercent", findings);
    }
    for (const auto& [type, status] : settings.FractionStatusesContainer->Statuses) {
        // Of the statuses, the great ruler's is the one whose income is tested here; for others
        // the cast gives null and they are passed over.
        if (const auto* ruler = dynamic_cast<const GreatRulerStatus*>(status))
            NeverBelowZero(ruler->ExtraIncome, PlaceOf(*status) + ": ExtraIncome", findings);
    }
    const MaintenanceRewardSettings& upkeepAd = *settings.MaintenanceRewardSettings;
    NeverBelowZero(upkeepAd.GoldReward, PlaceOf(upkeepAd) + ": GoldReward", findings);
}

} // namespace

void CheckPrices(const GlobalSOContainer& settings, Findings& findings)
{
    // The helpers do not depend on each other, so their order decides just the order of the
    // findings.
    CheckArmies(settings, findings);
    CheckBuildings(settings, findings);
    CheckFortunes(settings, findings);
}
