#pragma once

#include "civilisations/wonders/MiracleData.h"
#include "world/units/UnitType.h"

/// The wonders that a civilisation owns, and the sum of the bonuses of those that are complete.
class FractionMiracle {
public:
    const SerializableDictionary<InteractionActionType, MiracleData>& Miracle() const { return _miracle; }
    /// Throws for a wonder that it already has.
    void AddMiracle(const MiracleData& miracle) { _miracle.Add(miracle.MiracleType, miracle); }
    void RemoveMiracle(const MiracleData& miracle) { _miracle.RemoveAtKey(miracle.MiracleType); }

    int GetUnitExtraHP(UnitType unitType) const;
    int GetUnitExtraAttackDamage(UnitType unitType) const;
    int GetUnitExtraAttackDistance(UnitType unitType) const;
    int GetExtraTechLimit() const;
    float GetExtraCityIncome(const CityModifier& city) const;
    int GetExtraArmySlots(const CityModifier& city) const;
    int GetCityBuildsCount(const CityModifier& city) const;
    float GetUpgradeExtraIncome(const HexUpgrade& upgrade) const;
    float GetUpgradeExtraPopulation(const HexUpgrade& upgrade) const;

private:
    template <class Bonus, class... Subject>
    auto Sum(Bonus bonus, const Subject&... subject) const;

    SerializableDictionary<InteractionActionType, MiracleData> _miracle;
};
