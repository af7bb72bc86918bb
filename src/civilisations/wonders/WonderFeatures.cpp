/*
 * Answers what each wonder adds, and makes the owner's cities, armies or technology limits catch
 * up when the bonus comes or goes. The queries only compare their argument with the feature's own
 * settings and change nothing. For most kinds OnCreated and OnDestroyed both lead to Refresh,
 * which serves gain and loss alike because the owner's list of wonders has already changed by
 * then. LighthouseFeature replaces both hooks, as its units need different treatment in each case.
 */
#include "civilisations/wonders/WonderFeatures.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/technology/FractionProgress.h"
#include "session/setup/SessionInstall.h"
#include "world/units/Unit.h"
#include "world/units/UnitSettings.h"

#include <algorithm>

namespace {

// Compares unit types rather than addresses, so any settings record of the same type matches. An
// empty list matches nothing.
bool Lists(const std::vector<const UnitSettings*>& units, UnitType type)
{
    return std::ranges::any_of(units, [type](const UnitSettings* unit) { return unit->UnitType == type; });
}

} // namespace

AssetKinds<HexUpgradeFeature> HexUpgradeFeature::Kinds()
{
    using Kind = AssetKind<HexUpgradeFeature>;
    return {
        Kind::Of<ColossusFeature>("ColossusFeature"),
        Kind::Of<GreatLibraryFeature>("GreatLibraryFeature"),
        Kind::Of<HangingGardensFeatures>("HangingGardensFeatures"),
        Kind::Of<LighthouseFeature>("LighthouseFeature"),
        Kind::Of<MausoleumFeature>("MausoleumFeature"),
        Kind::Of<PyramidFeature>("PyramidFeature"),
        Kind::Of<TempleOfArtemisFeature>("TempleOfArtemisFeature"),
        Kind::Of<ZeusStatuesFeature>("ZeusStatuesFeature"),
    };
}

float ColossusFeature::GetCityExtraIncome(const CityModifier& city) const
{
    // The arguments are the other way round from the other features: the one fixed improvement is
    // looked for among the city's, not the given improvement among the feature's.
    return BonusFor(*_colossusFeature, city.Upgrades(), ExtraIncome);
}

void ColossusFeature::Refresh(Fraction& owner) const
{
    owner.UpdateAllCities();
}

void GreatLibraryFeature::Refresh(Fraction& owner) const
{
    owner.Progress().UpdateLimits();
}

float HangingGardensFeatures::GetUpgradeExtraPopulation(const HexUpgrade& upgrade) const
{
    return BonusFor(upgrade, Upgrades, ExtraPopulation);
}

void HangingGardensFeatures::Refresh(Fraction& owner) const
{
    owner.UpdateAllCities();
}

int LighthouseFeature::GetUnitExtraAttackDamage(UnitType type) const
{
    return Lists(UpgradableUnits, type) ? ExtraDamage : 0;
}

int LighthouseFeature::GetUnitExtraHP(UnitType type) const
{
    return Lists(UpgradableUnits, type) ? ExtraHP : 0;
}

float LighthouseFeature::GetUpgradeExtraIncome(const HexUpgrade& upgrade) const
{
    return BonusFor(upgrade, Upgrades, ExtraIncome);
}

void LighthouseFeature::OnCreated(Fraction& owner) const
{
    for (Unit* unit : owner.Army()) {
        // A restored unit already has the extra health in its record.
        if (Lists(UpgradableUnits, unit->Type()) && SessionInstall::SessionIsInitialized())
            unit->ApplyHealth(ExtraHP);
    }
    // The income part of the bonus goes through the cities, and unlike the health it is brought up
    // to date during a load too.
    owner.UpdateAllCities();
}

void LighthouseFeature::OnDestroyed(Fraction& owner) const
{
    // No fixed amount of health is taken off here. The wonder has already left the owner's list,
    // so GetUnitExtraHP no longer includes ExtraHP when the units update.
    for (Unit* unit : owner.Army()) {
        if (Lists(UpgradableUnits, unit->Type()))
            unit->UpdateUnit();
    }
    owner.UpdateAllCities();
}

float MausoleumFeature::GetUpgradeExtraIncome(const HexUpgrade& upgrade) const
{
    return BonusFor(upgrade, Upgrades, ExtraIncome);
}

void MausoleumFeature::Refresh(Fraction& owner) const
{
    owner.UpdateAllCities();
}

void PyramidFeature::Refresh(Fraction& owner) const
{
    // The build range is kept by each city's interactions, so every city has to be told
    // separately.
    for (CityModifier* city : owner.Cities())
        city->CityInteractions().UpdateBuildsRange();
}

int TempleOfArtemisFeature::GetUnitExtraAttackDistance(UnitType type) const
{
    return Lists(UpgradableUnits, type) ? ExtraAttackDistance : 0;
}

void ZeusStatuesFeature::Refresh(Fraction& owner) const
{
    for (CityModifier* city : owner.Cities())
        city->CityArmy().UpdateSlots();
}
