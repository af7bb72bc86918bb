/*
 * Keeps the lists of the human's units and cities that still wait for a visit in this step, and
 * walks the player through them. UpdateState rebuilds both lists from the fraction, after each
 * action and each visit, and leaves out what the completed lists hold. MoveNext adds to the
 * completed lists and BeginStep empties them, so a unit or city is offered at most once per step.
 * Initialize must come first, because the rebuild reads the fraction that it stores.
 */
#include "interface/endturn/PendingActivities.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "framework/utilities/ListSupport.h"
#include "services/sound/SoundManager.h"
#include "session/turns/StepByStepManager.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexDestination.h"
#include "world/selection/HexSelectable.h"
#include "world/selection/SelectionInputs.h"
#include "world/units/Unit.h"
#include "world/units/UnitSelectable.h"
#include "world/units/UnitSettings.h"
#include "world/units/UnitsProgression.h"

namespace {

/// The price that stands while nothing of a kind is unlocked.
constexpr float NOTHING_ON_OFFER = 1000;

// Takes one unit per open progression line, the one at the buyer's own level and culture. A line
// without settings there is skipped. Units at 30 and 45 give 30.
float CheapestUnit(const Fraction& buyer, const UnitsProgression& lines)
{
    float cheapest = NOTHING_ON_OFFER;
    for (const UnitProgressionType line : buyer.Progress().GetAvaialbleProgressions()) {
        const int level = buyer.Progress().GetUnitProgression(line);
        if (const UnitSettings* unit = lines.GetProgressionOfLevel(line, buyer.Culture(), level).Settings)
            cheapest = std::min(cheapest, static_cast<float>(unit->Cost));
    }
    return cheapest;
}

float CheapestImprovement(const Fraction& buyer, const TechnologiesContainer& technologies)
{
    float cheapest = NOTHING_ON_OFFER;
    for (const TechnologyType type : buyer.Progress().UnloackedTechnologies()) {
        for (const HexUpgrade* upgrade : technologies.GetTechnology(type).CellImprovments)
            cheapest = std::min(cheapest, upgrade->Cost);
    }
    return cheapest;
}

// Hiring and building have separate limits, and one of them being open is enough. A city that has
// bought 1 unit of 1 still counts while its building limit is not reached.
bool CanHireOrBuild(const CityModifier& city)
{
    const CityInteractions& limits = city.CityInteractions();
    const bool canHire = city.CanSpawnUnit() && limits.PurchasedUnitsOnThisTurn() < limits.MaxUnitsLimit();
    return canHire || !limits.OutOfLimits();
}

} // namespace

void PendingActivities::Initialize(Fraction& human)
{
    _playerFraction = &human;
    human.MakeAction.Subscribe(*this, &PendingActivities::UpdateState);
    // The event comes for every player's step, but only the human's own may clear the visited
    // marks.
    _stepByStepManager->AfterPlayerStartStep.Subscribe(*this, [this](Player& player) {
        if (player.IsPlayer())
            BeginStep();
    });
    BeginStep();
}

PendingActivityType PendingActivities::GetNext() const
{
    // Units go before cities, so a city is offered only when no unit is left.
    if (!_units.empty())
        return PendingActivityType::Unit;
    return _cities.empty() ? PendingActivityType::None : PendingActivityType::City;
}

void PendingActivities::MoveNext()
{
    if (!HasActions())
        return;
    _selectionInputs->Unselect();
    if (!_units.empty()) {
        // The entry is taken from the back and not removed here. It is the completed mark that
        // makes UpdateState below drop it. With A, B and C waiting, the visits go C, B, A.
        Unit& unit = *_completedUnits.emplace_back(_units.back());
        _cameraContolller->SetFollow(unit.Object(), false);
        _selectionInputs->Select(unit.GetUnitSelectable());
    } else {
        CityModifier& city = *_completedCities.emplace_back(_cities.back());
        _cameraContolller->SetFollow(city.Object(), false);
        _selectionInputs->Select(city.HexDestination().HexSelectable());
    }
    UpdateState();
    SoundManager::PlaySound(SoundType::Production);
}

void PendingActivities::UpdateState()
{
    _cities.clear();
    _units.clear();
    // The gold check concerns the whole fraction, not one city, so it is made once before the
    // loop.
    const bool canAfford = CanAffordAnything();
    for (CityModifier* city : _playerFraction->Cities()) {
        if (canAfford && CanHireOrBuild(*city) && !Contains(_completedCities, city))
            _cities.emplace_back(city);
    }
    for (Unit* unit : _playerFraction->Army()) {
        // A visited unit stays out even if it can still act, or the button would lead back to it
        // again and again.
        if (unit->CanDoAction() && !Contains(_completedUnits, unit))
            _units.emplace_back(unit);
    }
}

void PendingActivities::BeginStep()
{
    // The marks must be cleared before the rebuild, which would otherwise still leave out what was
    // visited in the last step.
    _completedCities.clear();
    _completedUnits.clear();
    UpdateState();
}

bool PendingActivities::CanAffordAnything() const
{
    const float gold = _playerFraction->GetCurrencyCount(CurrencyType::Gold);
    return gold >= CheapestUnit(*_playerFraction, *_globalSOContainer->UnitsProgression) &&
           gold >= CheapestImprovement(*_playerFraction, *_globalSOContainer->TechnologiesContainer);
}
