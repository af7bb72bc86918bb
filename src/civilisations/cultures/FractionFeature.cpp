/*
 * Gives the standard answer for the figures of a civilisation, its cities and its units. A base
 * number comes from the culture, the settings or the caller; wonders add to many of them, and
 * statuses also act on incomes and build counts. Nothing is stored between calls, so a figure
 * follows the present wonders and statuses whenever it is asked.
 */
#include "civilisations/cultures/FractionFeature.h"

#include "civilisations/cities/CitiesSettings.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/statuses/FractionStatuses.h"
#include "civilisations/wonders/FractionMiracle.h"
#include "world/units/Unit.h"
#include "world/units/UnitSettings.h"

int FractionFeature::GetTechLimit(const Fraction& fraction) const
{
    // A culture limit of 1 with a wonder's extra of 1 allows 2 technologies per turn.
    return fraction.Culture().TechLimit + fraction.FractionMiracle().GetExtraTechLimit();
}

float FractionFeature::GetIncome(const Fraction& fraction) const
{
    return fraction.GetIncome() + fraction.Statuses().GetExtraIncome();
}

float FractionFeature::GetImprovmentIncome(const HexUpgrade& hexUpgrade, const Fraction& fraction) const
{
    return hexUpgrade.IncomeImprove + fraction.FractionMiracle().GetUpgradeExtraIncome(hexUpgrade);
}

float FractionFeature::GetImprovmentPopulation(const HexUpgrade& hexUpgrade, const Fraction& fraction) const
{
    return hexUpgrade.PopulationImprove + fraction.FractionMiracle().GetUpgradeExtraPopulation(hexUpgrade);
}

// Reads the listed cost of a unit type, with no unit needed. The overload below asks a standing
// unit for its own info, and a culture can override either one alone.
float FractionFeature::GetUnitMaintenance(const UnitSettings& unitSettings) const
{
    return unitSettings.Info.MaintenanceCost;
}

float FractionFeature::GetUnitMaintenance(const Unit& unit) const
{
    return unit.GetUnitInfo().MaintenanceCost;
}

int FractionFeature::GetUnitAttackDistance(const Unit& unit, const Fraction& fraction, int baseDisance) const
{
    // The caller must pass the plain base value; passing in a result from here would add the
    // wonder's extra twice. The same holds for damage and HP below.
    return baseDisance + fraction.FractionMiracle().GetUnitExtraAttackDistance(unit.Type());
}

int FractionFeature::GetUnitAttackDamage(const Unit& unit, const Fraction& fraction, int baseAttack) const
{
    return baseAttack + fraction.FractionMiracle().GetUnitExtraAttackDamage(unit.Type());
}

int FractionFeature::GetUnitAttackDamage(const UnitInfo& unitInfo, const Fraction& fraction, int baseAttack) const
{
    return baseAttack + fraction.FractionMiracle().GetUnitExtraAttackDamage(unitInfo.UnitType);
}

int FractionFeature::GetUnitHP(const Unit& unit, const Fraction& fraction, int baseHP) const
{
    // Goes through the virtual overload, so a culture that overrides the one by type changes both.
    return GetUnitHP(unit.Type(), fraction, baseHP);
}

int FractionFeature::GetUnitHP(UnitType unitType, const Fraction& fraction, int baseHP) const
{
    return baseHP + fraction.FractionMiracle().GetUnitExtraHP(unitType);
}

float FractionFeature::GetCityIncome(const CityModifier& city, const Fraction& fraction, float originalIncome) const
{
    // The wonder's extra goes in first, so the statuses act on the sum: an income of 4 with an
    // extra of 1 reaches them as 5.
    return fraction.Statuses().GetCityIncome(city,
                                             originalIncome + fraction.FractionMiracle().GetExtraCityIncome(city));
}

int FractionFeature::GetTargetCityLevel(float population) const
{
    // Needs _citiesSettings, which starts out null; the army and build figures below depend on it
    // too.
    return _citiesSettings->GetTargetLevel(population);
}

int FractionFeature::GetMaxArmyOfLevel(int targetLevel, const CityModifier& city, const Fraction& fraction) const
{
    return _citiesSettings->GetMaxArmyOfLevel(targetLevel) + fraction.FractionMiracle().GetExtraArmySlots(city);
}

int FractionFeature::GetCityBuildsCount(const CityModifier& city, const Fraction& fraction) const
{
    const int builds = _citiesSettings->BuildsCount + fraction.FractionMiracle().GetCityBuildsCount(city);
    // The statuses have the last word: they receive the settings' count with the wonder's extra
    // already added.
    return fraction.Statuses().GetBuildsCount(city, builds);
}
