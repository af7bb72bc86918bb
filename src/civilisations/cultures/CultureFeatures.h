/*
 * Declares one feature type per culture, with the numbers and lists that tune it. Each type
 * overrides only the figures in which its culture differs and inherits the others from
 * FractionFeature. Callers work through the base type, so a city or unit need not know which
 * culture it serves.
 */
#pragma once

#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/improvements/HexUpgrade.h"

/// Cities pay tribute by the head.
struct AztecFeature final : FractionFeature {
    // Income per counted head: at 0.5, a population of 4 brings 2 more.
    float OnePopulationIncomeMultiplier = 0.5F;

    float GetCityIncome(const CityModifier& city, const Fraction& fraction, float originalIncome) const override;
};
// Naming the base here lets the inherited Name and _citiesSettings be found along with the type's
// own field.
BOOST_DESCRIBE_STRUCT(AztecFeature, (FractionFeature), (OnePopulationIncomeMultiplier))

/// The first building of every step is free.
struct ChinaFeature final : FractionFeature {
    // The feature is const, so the free building is remembered in the Fraction that is passed in.
    void OnStartStep(Fraction& fraction) const override;
};
BOOST_DESCRIBE_STRUCT(ChinaFeature, (FractionFeature), ())

/// The army costs no upkeep, though its price lists still name one.
struct JapanFeature final : FractionFeature {
    using FractionFeature::GetUnitMaintenance;
    // Only the overload for a standing unit is free. The using line above keeps the UnitSettings
    // overload visible, which this declaration would otherwise hide, and that one still returns
    // the listed cost.
    float GetUnitMaintenance(const Unit&) const override { return 0; }
};
BOOST_DESCRIBE_STRUCT(JapanFeature, (FractionFeature), ())

// These four get more out of the improvements that they list.

struct GermanyFeatures final : FractionFeature {
    // The same role as Upgrades in the other three; the name is part of the described fields, so
    // both must change together.
    HexUpgrades Upgradable;
    // Counts once per listed improvement: two of them in a city add 1 to its income before
    // city-wide effects.
    float ExtraIncome = 0.5F;
    float ExtraPopulation = 0.5F;

    float GetImprovmentIncome(const HexUpgrade& hexUpgrade, const Fraction& fraction) const override;
    float GetImprovmentPopulation(const HexUpgrade& hexUpgrade, const Fraction& fraction) const override;
};
BOOST_DESCRIBE_STRUCT(GermanyFeatures, (FractionFeature), (Upgradable, ExtraIncome, ExtraPopulation))

struct GreeceFeature final : FractionFeature {
    HexUpgrades Upgrades;
    // There is no ExtraIncome beside it, since income is not overridden.
    float ExtraPopulation = 0.5F;

    float GetImprovmentPopulation(const HexUpgrade& hexUpgrade, const Fraction& fraction) const override;
};
BOOST_DESCRIBE_STRUCT(GreeceFeature, (FractionFeature), (Upgrades, ExtraPopulation))

struct IndiaFeatures final : FractionFeature {
    HexUpgrades Upgrades;
    float ExtraIncome = 0.5F;
    float ExtraPopulation = 0.5F;

    float GetImprovmentIncome(const HexUpgrade& hexUpgrade, const Fraction& fraction) const override;
    float GetImprovmentPopulation(const HexUpgrade& hexUpgrade, const Fraction& fraction) const override;
};
BOOST_DESCRIBE_STRUCT(IndiaFeatures, (FractionFeature), (Upgrades, ExtraIncome, ExtraPopulation))

struct RomeFeature final : FractionFeature {
    HexUpgrades Upgrades;
    float ExtraIncome = 0.5F;

    float GetImprovmentIncome(const HexUpgrade& hexUpgrade, const Fraction& fraction) const override;
};
BOOST_DESCRIBE_STRUCT(RomeFeature, (FractionFeature), (Upgrades, ExtraIncome))

// These three differ only in their city tables and in their cultures' numbers.

struct NorwayFeature final : FractionFeature {};
// Describes no fields of its own, but the base still has to be named for the inherited ones.
BOOST_DESCRIBE_STRUCT(NorwayFeature, (FractionFeature), ())

struct PersiaFeature final : FractionFeature {};
BOOST_DESCRIBE_STRUCT(PersiaFeature, (FractionFeature), ())

struct NeutralFeatures final : FractionFeature {};
BOOST_DESCRIBE_STRUCT(NeutralFeatures, (FractionFeature), ())
