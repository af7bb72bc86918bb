/*
 * Sums the upkeep of a civilisation's units and damages the whole army when gold and income
 * together fall below zero.
 */
#include "civilisations/fraction/ArmyMaintenance.h"

#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/FractionIncome.h"
#include "session/setup/SessionInstall.h"
#include "world/units/Unit.h"
#include "world/units/UnitHealthChanger.h"

float ArmyMaintenance::GetMaintenance() const
{
    float upkeep = 0;
    for (const Unit* unit : _civilization.Army())
        upkeep += _civilization.Feature().GetUnitMaintenance(*unit);
    return upkeep;
}

void ArmyMaintenance::Subscruct()
{
    if (!SessionInstall::SessionIsInitialized() || !_civilization.FractionIncome().IsShortOfGold())
        return;

    // Walks a copy, because a killed unit may leave the live army during the loop. Health is
    // applied as a negative change: a damage of 3 passes -3.
    for (Unit* unit : _civilization.ArmyRoster()) {
        if (UnitHealthChanger::IsDieAction(unit->ApplyHealth(-_damageForUnits)))
            unit->Kill();
    }
}
