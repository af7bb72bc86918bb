/*
 * The disasters that hit cities, units or the whole civilisation. Those with a single target pick
 * it in Show, because the text names it, and keep it for Strike, which runs only after a refusal.
 * Most strikes do their work at once and finish without waiting; lasting effects are handed to the
 * civilisation's statuses.
 */
#include "session/events/NegativeEvents.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/statuses/FractionStatuses.h"
#include "civilisations/statuses/StatusKinds.h"
#include "engine/core/Random.h"
#include "session/events/FractionTool.h"
#include "session/turns/PlayersManager.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/FreeLand.h"
#include "world/hexes/HexDestination.h"
#include "world/units/Unit.h"
#include "world/units/UnitHealthChanger.h"

void BarbariansEvent::Show()
{
    _targetCity = &PickCity();
    _gameCamera->SetFollow(_targetCity->Object(), false);
    Threaten(Describe({{"/city_name/", _targetCity->Name()}, {"/units_count/", std::to_string(UnitsCount)}}));
}

Routine BarbariansEvent::Strike()
{
    // The city's own hex counts towards enough land for the raiders, but none of them stands on it.
    const HexDestination& centre = _targetCity->HexDestination();
    std::vector<HexDestination*> land = FindFreeLand(centre, UnitsCount);
    // If 4 hexes are found with the centre among them, 3 are left, so at most 3 raiders come even
    // when UnitsCount is 4.
    std::erase(land, &centre);
    // The raiders belong to the neutral player, so only lines that it has opened can appear.
    FractionTool::RaiseArmy(_playersManager->Neutral().Fraction(), UnitsCount, Progressions, std::move(land));
    co_return;
}

Routine DarkAgeEvent::Strike()
{
    MultiplyIncomes(IncomeMultiplier);
    co_return;
}

void RiotEvent::Show()
{
    _selectedCity = &PickCity();
    _gameCamera->SetPosition(_selectedCity->Object().Position());
    Threaten(Describe({{"/city/", _selectedCity->Name()}}));
}

Routine RiotEvent::Strike()
{
    _selectedCity->SetIncomeFreeze(true);
    co_return;
}

void FireEvent::Show()
{
    _targetCity = &PickCity();
    Threaten(
        Describe({{"/city_name/", _targetCity->Name()}, {"/turns_count/", std::to_string(_fireStatus->Duration)}}));
}

Routine FireEvent::Strike()
{
    // The settings asset is const and shared, so the target goes into fresh data made for this
    // fire.
    FractionStatusData fire = _fireStatus->GetNewData(Human());
    fire.TargetHexes = {{_targetCity->HexID(), &_targetCity->HexDestination()}};
    Human().Statuses().AddStatus(std::move(fire));
    co_return;
}

bool PlagueEvent::CheckFeasibility() const
{
    // A second plague cannot start while one is running.
    return GameEvent::CheckFeasibility() && !Human().Statuses().HasStatus(FractionStatusType::Plague);
}

Routine PlagueEvent::Strike()
{
    Human().Statuses().AddStatus(_plagueStatus->GetNewData(Human()));
    co_return;
}

bool StarvationEvent::CheckFeasibility() const
{
    // Replaces the base test: an army is needed, a city is not.
    return !Human().Army().empty();
}

Routine StarvationEvent::Strike()
{
    Human().Statuses().AddStatus(_hangerStatus->GetNewData(Human()));
    co_return;
}

bool UnitMishapEvent::CheckFeasibility() const
{
    // Show picks from the army, so it must not be empty.
    return !Human().Army().empty();
}

void UnitMishapEvent::Show()
{
    _selectedUnit = Random::Pick(Human().Army());
    _gameCamera->SetPosition(_selectedUnit->Object().Position());
    Threaten(Describe({{"/unit/", _selectedUnit->GetUnitInfo().Name}}));
}

Routine UnitMishapEvent::Strike()
{
    // Health is read now, not when the dialog opened.
    const int damage = DamageAt(_selectedUnit->GetUnitInfo().CurrentHealth);
    // ApplyHealth reports how the loss ended, and the unit is removed only if the result means
    // death.
    if (UnitHealthChanger::IsDieAction(_selectedUnit->ApplyHealth(-damage)))
        _selectedUnit->Kill();
    co_return;
}
