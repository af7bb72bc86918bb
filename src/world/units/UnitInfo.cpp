/*
 * Passes the record's base values through the owner's Feature() on every call, so results with
 * bonuses are never stored here.
 */
#include "world/units/UnitInfo.h"

#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/fraction/Fraction.h"

// Needs Owner and Unit to be set. The overloads that take an owner use neither.
int UnitInfo::GetHP() const
{
    return Owner->Feature().GetUnitHP(*Unit, *Owner, Health);
}

int UnitInfo::GetAttackDamage() const
{
    return Owner->Feature().GetUnitAttackDamage(*Unit, *Owner, CombatPower);
}

int UnitInfo::GetAttackDistance() const
{
    return Owner->Feature().GetUnitAttackDistance(*Unit, *Owner, AttackDistance);
}

int UnitInfo::GetHP(::UnitType unitType, const Fraction& owner) const
{
    return owner.Feature().GetUnitHP(unitType, owner, Health);
}

int UnitInfo::GetAttackDamage(const Fraction& owner) const
{
    return owner.Feature().GetUnitAttackDamage(*this, owner, CombatPower);
}
