/*
 * Keeps a city's list of home units and trims it to the room that the owner's culture grants.
 */
#include "civilisations/cities/CityArmy.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/fraction/Fraction.h"
#include "framework/utilities/ListSupport.h"
#include "world/units/Unit.h"

void CityArmy::AddArmy(Unit& unit)
{
    // A unit that is already listed is not reported to the owner twice.
    if (Contains(_army, &unit))
        return;
    _army.push_back(&unit);
    _city.Owner()->AddArmy(unit);
}

void CityArmy::RemoveArmy(Unit& unit)
{
    std::erase(_army, &unit);
}

int CityArmy::SlotsAt(int targetLevel) const
{
    const Fraction& owner = *_city.Owner();
    return owner.Feature().GetMaxArmyOfLevel(targetLevel, _city, owner);
}

bool CityArmy::HasFreeArmySlot(int targetLevel) const
{
    return std::ssize(_army) < SlotsAt(targetLevel);
}

void CityArmy::UpdateSlots()
{
    ReleaseFrom(SlotsAt(_city.TargetLevel()));
    _city.Updated.Raise();
}

void CityArmy::ReleaseFrom(int position)
{
    // With five units and room for three, the fifth goes first and then the fourth.
    while (std::ssize(_army) > position) {
        _army.back()->ClearCity();
        _army.pop_back();
    }
}
