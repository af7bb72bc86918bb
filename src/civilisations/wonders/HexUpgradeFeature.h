#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "framework/text/LocaleKey.h"
#include "world/units/UnitType.h"

class CityModifier;
class Fraction;
struct HexUpgrade;

/// What makes an improvement a wonder: its stages, and the bonus that it gives its owner while it is complete.
struct HexUpgradeFeature {
    LocaleKey Description;
    Sprite ProgressIcon;
    int BuildsCount = 5;

    static AssetKinds<HexUpgradeFeature> Kinds();
    virtual ~HexUpgradeFeature() = default;

    virtual std::string GetDescription() const { return Description.Text(); }

    // A unit's bonuses depend on nothing but its type.
    virtual int GetUnitExtraAttackDistance(UnitType) const { return 0; }
    virtual int GetUnitExtraAttackDamage(UnitType) const { return 0; }
    virtual int GetUnitExtraHP(UnitType) const { return 0; }

    virtual int GetExtraTech() const { return 0; }
    virtual int GetCityExtraBuildsCount(const CityModifier&) const { return 0; }
    virtual int GetCityExtraArmySlots(const CityModifier&) const { return 0; }
    virtual float GetCityExtraIncome(const CityModifier&) const { return 0; }
    virtual float GetUpgradeExtraPopulation(const HexUpgrade&) const { return 0; }
    virtual float GetUpgradeExtraIncome(const HexUpgrade&) const { return 0; }

    /// The civilisation has just gained the bonus, or has just lost it.
    virtual void OnCreated(Fraction& owner) const { Refresh(owner); }
    virtual void OnDestroyed(Fraction& owner) const { Refresh(owner); }

protected:
    /// Brings up to date whatever the bonus goes into.
    virtual void Refresh(Fraction&) const {}
};
BOOST_DESCRIBE_STRUCT(HexUpgradeFeature, (), (Description, ProgressIcon, BuildsCount))
