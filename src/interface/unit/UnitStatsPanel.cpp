/*
 * Fills the three labels from one unit in a single call. Health and attack come from the unit's
 * own info, while upkeep is asked of its owner's feature. The texts are not bound to the unit, so
 * Present must be called again after a change.
 */
#include "interface/unit/UnitStatsPanel.h"

#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/fraction/Fraction.h"
#include "framework/text/StringUtility.h"
#include "world/units/Unit.h"

void UnitStatsPanel::Present(const Unit& unit)
{
    const UnitInfo info = unit.GetUnitInfo();
    _health->SetText(std::to_string(info.CurrentHealth));
    _damage->SetText(std::to_string(info.GetAttackDamage()));
    _maintenace->SetText(PlainNumber(unit.Owner().Feature().GetUnitMaintenance(unit)));
}
