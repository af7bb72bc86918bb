/*
 * Turns everything that the human side could buy into offers with a price, a worth in gold and an
 * action, then buys the best one and starts again. Offers gathers builds and hires city by city,
 * then upgrades and technologies. The WorthOf overloads put them all on one scale, weighing income
 * and points by Horizon, the turns that still count. The General tells how many units are wanted
 * and where danger lies, so it should have finished with the army before Spend is called.
 */
#include "autoplay/Steward.h"

#include "app/GlobalSOContainer.h"
#include "autoplay/General.h"
#include "autoplay/Hands.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/FractionIncome.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/technology/PlayerTechnologyTree.h"
#include "civilisations/technology/TechnologyElement.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "civilisations/wonders/MiracleController.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/StepByStepManager.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/units/Unit.h"
#include "world/units/UnitSettings.h"
#include "world/units/UnitsProgression.h"

#include <numeric>

namespace {

// Also the scale against which WorthOfPoints and the worth of a technology measure how much of the
// game is left.
constexpr float LONGEST_HORIZON = 16;
/// A head of population, in gold per turn.
constexpr float POPULATION_INCOME = 0.25F;
// In gold per turn, counted from the turn when the last stage would be done.
constexpr float WONDER_BONUS_INCOME = 6;
/// It buys nothing that is a worse bargain than this share of the best one, which it saves up for instead.
constexpr float PICKINESS = 0.6F;
// A purchase that would take longer than this to afford is left out, and so does not hold back
// cheaper ones.
constexpr float TURNS_OF_SAVING = 2;
/// The sites of a new improvement that count towards the worth of its technology.
constexpr size_t SITES_IN_MIND = 4;

constexpr std::array FIGHTING_LINES{UnitProgressionType::MeeleAttack, UnitProgressionType::MeleeDefence,
                                    UnitProgressionType::Shooters, UnitProgressionType::Cavalery};

// The product is under a root, while movement counts in full: a product of 16 with 1 movement
// point gives 4 + 2 = 6.
float Strength(const UnitSettings& unit)
{
    const UnitInfo& info = unit.Info;
    return std::sqrt(static_cast<float>(info.Health * info.CombatPower * info.AttackDistance)) +
           2 * static_cast<float>(info.MovmentPoints);
}

} // namespace

// The offers are drawn up again after each purchase, since it can change the gold, the prices and
// what is still on offer. The loop has no count of its own and relies on that change to come to an
// end.
void Steward::Spend()
{
    while (!Container::Resolve<StepByStepManager>().IsStopped()) {
        std::vector<Purchase> offers = Offers();
        const float gold = _human.GetCurrencyCount(CurrencyType::Gold);
        // A negative income counts as none. With 10 gold and an income of 4, offers of up to 10 +
        // 2 * 4 = 18 are in reach.
        const float inReach = gold + TURNS_OF_SAVING * std::max(0.0F, _human.FractionIncome().CalculateIncome());
        std::erase_if(offers, [inReach](const Purchase& offer) { return offer.Price > inReach || offer.Worth <= 0; });
        // The sort is stable, so equal bargains keep the order of Offers and the same game leads
        // to the same choice.
        std::ranges::stable_sort(offers, std::greater{}, &Purchase::Bargain);

        // The list is sorted, so the first offer that can be paid is also the best of those.
        const auto choice = std::ranges::find_if(offers, [gold](const Purchase& offer) { return offer.Price <= gold; });
        // If the best bargain is 2 and too dear for now, an affordable one must reach 1.2 or the
        // gold is kept. The test for the end comes first, as front() must not be called on an
        // empty list.
        if (choice == offers.end() || choice->Bargain() < PICKINESS * offers.front().Bargain())
            return;
        choice->Make();
    }
}

// The actions hold pointers and references to cities, hexes, units and settings, so an offer is
// meant to be used before the game changes, not kept for later.
std::vector<Steward::Purchase> Steward::Offers() const
{
    std::vector<Purchase> offers;
    for (CityModifier* city : _human.Cities()) {
        OfferBuilds(*city, offers);
        OfferHires(*city, offers);
    }
    OfferUpgrades(offers);
    OfferTechnologies(offers);
    return offers;
}

void Steward::OfferBuilds(const CityModifier& city, std::vector<Purchase>& offers) const
{
    if (city.CityInteractions().OutOfLimits())
        return;
    for (const HexNeighbor* place : city.Territory()) {
        HexDestination* hex = &place->HexDestination();
        // One of the human's own units does not block a site, but anyone else's does.
        const bool isBlocked = !place->IsUnlocked() || (hex->IsOccupated() && !hex->Occupant()->BelongsToHuman());
        if (isBlocked || hex->HexCreator().BuildingType() == InteractionActionType::Ruins)
            continue;
        for (const auto& [action, isAvailable] :
             hex->ModifiableHex().ImprovmentModifier().GetAvailableActionsForBuild(_human)) {
            const HexUpgrade& build = *_settings->CellImprovments->Upgrades[action];
            // A free building never covers a miracle. At a price of 0, Bargain divides by 1, so
            // the offer ranks by its full worth.
            const bool isFree = _human.FreeInfo().NextBuildingIsFree && !build.IsMiracle();
            if (isAvailable && !build.CircleIcon)
                offers.push_back({isFree ? 0 : build.Cost, WorthOf(build, *hex),
                                  [this, hex, &build] { _hands.Build(*hex, build.BuildType); }});
        }
    }
}

void Steward::OfferHires(CityModifier& city, std::vector<Purchase>& offers) const
{
    const CityInteractions& limits = city.CityInteractions();
    const int missing = _general.WantedArmy() - static_cast<int>(_human.Army().size());
    // Nobody is hired once the army has the wanted size, when the city's hex cannot take a unit or
    // when the city has used up its hires for this turn.
    if (missing <= 0 || !city.CanSpawnUnit(&city.HexDestination()) ||
        limits.PurchasedUnitsOnThisTurn() >= limits.MaxUnitsLimit())
        return;

    // With 2 units missing and a threat of 1, the urgency is 1 + 0.5 + 0.5 = 2, which doubles the
    // worth of every unit offered here.
    const float urgency =
        1 + 0.25F * static_cast<float>(missing) + 0.5F * static_cast<float>(_general.ThreatTo(city.HexDestination()));
    for (const UnitProgressionType line : FIGHTING_LINES) {
        const int level = _human.Progress().GetUnitProgression(line);
        // A locked line has no level to look up, so it is skipped before the progression is asked
        // for one.
        if (level == FractionProgress::LOCKED)
            continue;
        const UnitSettings& unit =
            *_settings->UnitsProgression->GetProgressionOfLevel(line, _human.Culture(), level).Settings;
        const float price = _human.FreeInfo().NextUnitIsFree ? 0 : static_cast<float>(unit.Cost);
        // Even a free unit must be kept: at a maintenance of 1, the income has to be above 2.
        if (_human.FractionIncome().CalculateIncome() > 2 * unit.Info.MaintenanceCost)
            offers.push_back({price, urgency * WorthOf(unit), [this, &city, line] { _hands.Hire(city, line); }});
    }
}

void Steward::OfferUpgrades(std::vector<Purchase>& offers) const
{
    const UnitsProgression& lines = *_settings->UnitsProgression;
    for (Unit* unit : _human.Army()) {
        const UnitProgressionInfo place = lines.GetProgressionInfo(unit->Type(), _human);
        // A unit standing in a foreign city is left as it is, so that an upgrade does not
        // interfere with the capture.
        const bool isTakingCity = unit->OccupatedCity() && unit->OccupatedCity()->Owner() != &_human;
        // Whether the next level is allowed is settled here, before its settings and price are
        // fetched below.
        if (isTakingCity || !_human.Progress().CanUpgradeUnit(place.Type, place.Level + 1))
            continue;
        const UnitOfLevel next = lines.GetProgressionOfLevel(place.Type, _human.Culture(), place.Level + 1);
        // Half the worth of the next level stands for the gain, as the unit already has some
        // strength.
        offers.push_back(
            {static_cast<float>(next.Price), WorthOf(*next.Settings) / 2, [this, unit] { _hands.Upgrade(*unit); }});
    }
}

void Steward::OfferTechnologies(std::vector<Purchase>& offers) const
{
    if (_human.Progress().OutOfLimits())
        return;
    for (const TechnologyElement* node : _tree->Elements()) {
        const TechnologyInfo& technology = *node->TechnologyInfo();
        if (node->IsAvailable() && !node->IsUnlocked())
            offers.push_back({static_cast<float>(node->PriceToPay()), WorthOf(technology),
                              [this, &technology] { _hands.Learn(technology.Type); }});
    }
}

float Steward::WorthOf(const HexUpgrade& build, const HexDestination& hex) const
{
    if (build.IsMiracle()) {
        const int built = hex.ModifiableHex().ImprovmentModifier().BuildStady();
        const int stagesLeft = build.Feature->BuildsCount - built;
        // Besides being worthless, a finished wonder would lead to a division by zero below.
        if (stagesLeft <= 0)
            return 0;
        const float bonus = WONDER_BONUS_INCOME * std::max(0.0F, Horizon() - static_cast<float>(stagesLeft));
        // One turn is reckoned for each stage left. With a horizon of 16 and 2 stages left, the
        // bonus is 6 * 14 = 84, and this stage is credited with 84 / 4 = 21 besides its points.
        return WorthOfPoints(build.Points) + bonus / static_cast<float>(2 * stagesLeft);
    }

    float worth = WorthOfPoints(build.Points) + WorthOfYield(build);
    // Only the gain over the building that gives way counts: a yield worth 40 in place of one
    // worth 24 adds 16. The result can be negative, and Spend then drops the offer.
    if (hex.HexCreator().HasBuilding())
        worth -= WorthOfYield(*_settings->CellImprovments->Upgrades[hex.HexCreator().BuildingType()]);
    return worth;
}

// A strength of 6 comes to 36 / 14, or about 2.6 gold, before points.
float Steward::WorthOf(const UnitSettings& unit) const
{
    // Squared, since one strong unit beats two of half its strength and takes one place in the army.
    return Strength(unit) * Strength(unit) / 14 + WorthOfPoints(unit.Points);
}

float Steward::WorthOf(const TechnologyInfo& technology) const
{
    std::vector<float> gains;
    for (const CityModifier* city : _human.Cities()) {
        for (const HexNeighbor* place : city->Territory()) {
            const auto actions = place->ModifiableHex().ImprovmentModifier().GetAvailableActionsForBuild(_human);
            for (const HexUpgrade* build : technology.CellImprovments) {
                // Only the presence of the action counts, not the availability flag that
                // OfferBuilds reads, so sites that are not yet open to building are included. A
                // miracle that already exists adds nothing.
                if (actions.ContainsKey(build->BuildType) &&
                    !Container::Resolve<MiracleController>().HasMiracle(build->BuildType))
                    gains.push_back(std::max(0.0F, WorthOf(*build, place->HexDestination()) - build->Cost));
            }
        }
    }
    std::ranges::sort(gains, std::greater{});
    // With fewer than four sites this pads the list with zeros, which do not change the sum. Gains
    // of 10, 8, 5, 3 and 2 keep the first four, 26, of which half is added below.
    gains.resize(SITES_IN_MIND);

    // Whatever else it does, it leads further into the tree.
    float worth =
        WorthOfPoints(technology.Points) + static_cast<float>(technology.StartCost) * Horizon() / LONGEST_HORIZON;
    worth += std::accumulate(gains.begin(), gains.end(), 0.0F) / 2;
    for (const UnitSettings* unit : technology.Units)
        worth += WorthOf(*unit) / 2;
    const bool crossesWater = technology.Type == TechnologyType::Fishery ||
                              technology.Type == TechnologyType::Sailing ||
                              technology.Type == TechnologyType::Cartography;
    // Without a way over the water, a stranded army is of little use, so these technologies count
    // four times.
    return crossesWater && _general.IsStranded() ? 4 * worth : worth;
}

float Steward::WorthOfYield(const HexUpgrade& building) const
{
    const FractionFeature& feature = _human.Feature();
    // Over 10 turns, an income of 2 and a population of 4 are worth 10 * (2 + 0.25 * 4) = 30.
    return Horizon() * (feature.GetImprovmentIncome(building, _human) +
                        POPULATION_INCOME * feature.GetImprovmentPopulation(building, _human));
}

/// Points win a game of glory, and matter more as its end draws near.
float Steward::WorthOfPoints(int points) const
{
    const bool isGlory = _settings->CurrentSessionSettings->SelectedGameMode() == GameMode::Glory;
    // In a game of glory, 10 points are worth 5 at the full horizon of 16 and 15 when it reaches
    // 0. In other modes they are worth 1 throughout.
    return static_cast<float>(points) * (isGlory ? 1.5F - Horizon() / LONGEST_HORIZON : 0.1F);
}

float Steward::Horizon() const
{
    const SessionSettingsContainer& session = *_settings->CurrentSessionSettings;
    if (session.SelectedGameMode() != GameMode::Glory)
        return LONGEST_HORIZON;
    // The current turn is not counted: turn 20 of 30 leaves 9, while turn 10 leaves 19, which is
    // capped at 16.
    const int turnsLeft = session.SelectedTurnsCount() - 1 - Container::Resolve<StepByStepManager>().CurrentTurn();
    return std::min(LONGEST_HORIZON, static_cast<float>(turnsLeft));
}
