/*
 * Adds up one kind of bonus over the completed wonders in a civilisation's dictionary. The getters
 * here hand Sum a pointer to a virtual method of HexUpgradeFeature, together with the unit type,
 * city or improvement in question, if there is one. Nothing is cached, so a wonder that has just
 * been finished or lost shows in the next call.
 */
#include "civilisations/wonders/FractionMiracle.h"

#include "civilisations/wonders/HexUpgradeFeature.h"

#include <type_traits>

template <class Bonus, class... Subject>
auto FractionMiracle::Sum(Bonus bonus, const Subject&... subject) const
{
    // The total has the bonus method's own return type, so income and population add up as floats
    // without being cut to whole numbers. With no completed wonder the result is 0.
    std::invoke_result_t<Bonus, const HexUpgradeFeature&, const Subject&...> sum = 0;
    for (const auto& [type, miracle] : _miracle) {
        if (MiracleUtility::IsCompleted(miracle))
            sum += (miracle.Feature().*bonus)(subject...);
    }
    return sum;
}

int FractionMiracle::GetUnitExtraHP(UnitType unitType) const
{
    return Sum(&HexUpgradeFeature::GetUnitExtraHP, unitType);
}

int FractionMiracle::GetUnitExtraAttackDamage(UnitType unitType) const
{
    return Sum(&HexUpgradeFeature::GetUnitExtraAttackDamage, unitType);
}

int FractionMiracle::GetUnitExtraAttackDistance(UnitType unitType) const
{
    return Sum(&HexUpgradeFeature::GetUnitExtraAttackDistance, unitType);
}

int FractionMiracle::GetExtraTechLimit() const
{
    return Sum(&HexUpgradeFeature::GetExtraTech);
}

float FractionMiracle::GetExtraCityIncome(const CityModifier& city) const
{
    return Sum(&HexUpgradeFeature::GetCityExtraIncome, city);
}

int FractionMiracle::GetExtraArmySlots(const CityModifier& city) const
{
    return Sum(&HexUpgradeFeature::GetCityExtraArmySlots, city);
}

int FractionMiracle::GetCityBuildsCount(const CityModifier& city) const
{
    return Sum(&HexUpgradeFeature::GetCityExtraBuildsCount, city);
}

float FractionMiracle::GetUpgradeExtraIncome(const HexUpgrade& upgrade) const
{
    return Sum(&HexUpgradeFeature::GetUpgradeExtraIncome, upgrade);
}

float FractionMiracle::GetUpgradeExtraPopulation(const HexUpgrade& upgrade) const
{
    return Sum(&HexUpgradeFeature::GetUpgradeExtraPopulation, upgrade);
}
