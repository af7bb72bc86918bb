/*
 * Applies the cultures' own advantages. The overrides that return a figure take FractionFeature's
 * result first and add to it, so what wonders and statuses contribute is kept. ChinaFeature
 * returns nothing and sets a flag on the civilisation instead.
 */
#include "civilisations/cultures/CultureFeatures.h"

#include "civilisations/cities/CitiesSettings.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/wonders/HexUpgradeFeature.h"

#include <cmath>

namespace {

/// The Aztecs count their people in steps of this.
constexpr float POPULATION_STEP = 0.5F;

} // namespace

AssetKinds<FractionFeature> FractionFeature::Kinds()
{
    using Kind = AssetKind<FractionFeature>;
    // A new culture struct needs an entry here. Each string repeats its struct's name exactly, and
    // some end in Feature, others in Features.
    return {
        Kind::Of<AztecFeature>("AztecFeature"),       Kind::Of<ChinaFeature>("ChinaFeature"),
        Kind::Of<GermanyFeatures>("GermanyFeatures"), Kind::Of<GreeceFeature>("GreeceFeature"),
        Kind::Of<IndiaFeatures>("IndiaFeatures"),     Kind::Of<JapanFeature>("JapanFeature"),
        Kind::Of<NeutralFeatures>("NeutralFeatures"), Kind::Of<NorwayFeature>("NorwayFeature"),
        Kind::Of<PersiaFeature>("PersiaFeature"),     Kind::Of<RomeFeature>("RomeFeature"),
    };
}

float AztecFeature::GetCityIncome(const CityModifier& city, const Fraction& fraction, float originalIncome) const
{
    // The remainder above the last whole step pays nothing: a population of 3.7 leaves 0.2 over,
    // so 3.5 is counted, and at the default multiplier of 0.5 that adds 1.75.
    const float taxpayers = city.Population() - std::fmod(city.Population(), POPULATION_STEP);
    // The tribute is added after the base call, so the statuses applied there do not act on it.
    return FractionFeature::GetCityIncome(city, fraction, originalIncome) + OnePopulationIncomeMultiplier * taxpayers;
}

void ChinaFeature::OnStartStep(Fraction& fraction) const
{
    // A flag, not a counter: a free building left unused does not add up to two in the next step.
    fraction.FreeInfo().NextBuildingIsFree = true;
}

float GermanyFeatures::GetImprovmentIncome(const HexUpgrade& hexUpgrade, const Fraction& fraction) const
{
    return FractionFeature::GetImprovmentIncome(hexUpgrade, fraction) + BonusFor(hexUpgrade, Upgradable, ExtraIncome);
}

float GermanyFeatures::GetImprovmentPopulation(const HexUpgrade& hexUpgrade, const Fraction& fraction) const
{
    return FractionFeature::GetImprovmentPopulation(hexUpgrade, fraction) +
           BonusFor(hexUpgrade, Upgradable, ExtraPopulation);
}

// Only the population gains here; the income of a listed improvement stays at the base figure.
float GreeceFeature::GetImprovmentPopulation(const HexUpgrade& hexUpgrade, const Fraction& fraction) const
{
    return FractionFeature::GetImprovmentPopulation(hexUpgrade, fraction) +
           BonusFor(hexUpgrade, Upgrades, ExtraPopulation);
}

float IndiaFeatures::GetImprovmentIncome(const HexUpgrade& hexUpgrade, const Fraction& fraction) const
{
    return FractionFeature::GetImprovmentIncome(hexUpgrade, fraction) + BonusFor(hexUpgrade, Upgrades, ExtraIncome);
}

float IndiaFeatures::GetImprovmentPopulation(const HexUpgrade& hexUpgrade, const Fraction& fraction) const
{
    return FractionFeature::GetImprovmentPopulation(hexUpgrade, fraction) +
           BonusFor(hexUpgrade, Upgrades, ExtraPopulation);
}

// The reverse of Greece: listed improvements bring more income and the usual population.
float RomeFeature::GetImprovmentIncome(const HexUpgrade& hexUpgrade, const Fraction& fraction) const
{
    return FractionFeature::GetImprovmentIncome(hexUpgrade, fraction) + BonusFor(hexUpgrade, Upgrades, ExtraIncome);
}
