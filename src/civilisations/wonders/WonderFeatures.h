/*
 * Defines the kinds of wonder as settings plus the few bonus queries that each one answers.
 * Queries that a kind does not override stay at the base's 0, which lets FractionMiracle add up
 * all wonders without knowing their types. The BOOST_DESCRIBE_STRUCT lines list the fields for
 * generic code, so a new field has to be added there as well.
 */
#pragma once

#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/wonders/HexUpgradeFeature.h"

struct UnitSettings;

/// More income for every city that has a certain improvement.
struct ColossusFeature final : HexUpgradeFeature {
    // At the default of 0 the wonder changes no income until an amount is set.
    float ExtraIncome = 0;
    // Has to be set before any city's income is asked for, as GetCityExtraIncome dereferences it.
    const HexUpgrade* _colossusFeature = nullptr;

    float GetCityExtraIncome(const CityModifier& city) const override;
    void Refresh(Fraction& owner) const override;
};
BOOST_DESCRIBE_STRUCT(ColossusFeature, (HexUpgradeFeature), (ExtraIncome, _colossusFeature))

/// More technologies per turn.
struct GreatLibraryFeature final : HexUpgradeFeature {
    // Counted once for the whole civilisation, however many cities it has.
    int ExtraTech = 1;

    int GetExtraTech() const override { return ExtraTech; }
    void Refresh(Fraction& owner) const override;
};
BOOST_DESCRIBE_STRUCT(GreatLibraryFeature, (HexUpgradeFeature), (ExtraTech))

/// More population from the listed improvements.
struct HangingGardensFeatures final : HexUpgradeFeature {
    HexUpgrades Upgrades;
    // Applies to each listed improvement separately, since the query is about one improvement at a
    // time.
    float ExtraPopulation = 1;

    float GetUpgradeExtraPopulation(const HexUpgrade& upgrade) const override;
    void Refresh(Fraction& owner) const override;
};
BOOST_DESCRIBE_STRUCT(HangingGardensFeatures, (HexUpgradeFeature), (Upgrades, ExtraPopulation))

/// Stronger units of the listed kinds, and more income from the listed improvements.
struct LighthouseFeature final : HexUpgradeFeature {
    // Independent of Upgrades: this list decides who gets health and damage, the other which
    // improvements earn more.
    std::vector<const UnitSettings*> UpgradableUnits;
    HexUpgrades Upgrades;
    // Used twice: as the standing bonus that GetUnitExtraHP reports, and as the health given at
    // once to units already in the army on completion.
    int ExtraHP = 5;
    int ExtraDamage = 3;
    float ExtraIncome = 1;

    int GetUnitExtraAttackDamage(UnitType type) const override;
    int GetUnitExtraHP(UnitType type) const override;
    float GetUpgradeExtraIncome(const HexUpgrade& upgrade) const override;
    // Replaces the base hook, so Refresh is not called for this kind. Both hooks update the cities
    // themselves.
    void OnCreated(Fraction& owner) const override;
    void OnDestroyed(Fraction& owner) const override;
};
BOOST_DESCRIBE_STRUCT(LighthouseFeature, (HexUpgradeFeature),
                      (UpgradableUnits, Upgrades, ExtraHP, ExtraDamage, ExtraIncome))

/// More income from the listed improvements.
struct MausoleumFeature final : HexUpgradeFeature {
    HexUpgrades Upgrades;
    // Like the Colossus, this adds nothing until an amount is set.
    float ExtraIncome = 0;

    float GetUpgradeExtraIncome(const HexUpgrade& upgrade) const override;
    void Refresh(Fraction& owner) const override;
};
BOOST_DESCRIBE_STRUCT(MausoleumFeature, (HexUpgradeFeature), (Upgrades, ExtraIncome))

/// More builds per city and turn.
struct PyramidFeature final : HexUpgradeFeature {
    // The city is ignored, so each one gets the full amount: with the default, three cities get
    // one extra build each.
    int ExtraBuildsCount = 1;

    int GetCityExtraBuildsCount(const CityModifier&) const override { return ExtraBuildsCount; }
    void Refresh(Fraction& owner) const override;
};
BOOST_DESCRIBE_STRUCT(PyramidFeature, (HexUpgradeFeature), (ExtraBuildsCount))

/// A longer reach for the listed units.
struct TempleOfArtemisFeature final : HexUpgradeFeature {
    std::vector<const UnitSettings*> UpgradableUnits;
    int ExtraAttackDistance = 1;

    // There is no Refresh here, so gaining or losing this wonder notifies nobody. The longer reach
    // shows when the distance is next asked for.
    int GetUnitExtraAttackDistance(UnitType type) const override;
};
BOOST_DESCRIBE_STRUCT(TempleOfArtemisFeature, (HexUpgradeFeature), (UpgradableUnits, ExtraAttackDistance))

/// A larger army for every city.
struct ZeusStatuesFeature final : HexUpgradeFeature {
    // Granted to each city, so three cities have three more slots between them at the default.
    // Refresh makes every city's army recount its slots.
    int ExtraArmySlots = 1;

    int GetCityExtraArmySlots(const CityModifier&) const override { return ExtraArmySlots; }
    void Refresh(Fraction& owner) const override;
};
BOOST_DESCRIBE_STRUCT(ZeusStatuesFeature, (HexUpgradeFeature), (ExtraArmySlots))
