#pragma once

#include "engine/assets/Assets.h"
#include "framework/text/LocaleKey.h"
#include "world/units/UnitType.h"

class CityModifier;
class Fraction;
class Unit;
struct CitiesSettings;
struct HexUpgrade;
struct UnitInfo;
struct UnitSettings;

/// The one place where a figure of a city or a unit is asked. It adds what the civilisation's wonders and statuses
/// contribute; each culture's own feature changes a figure or two.
struct FractionFeature {
    LocaleKey Name; ///< The culture's advantage, in the words of the new-game screen.
    const ::CitiesSettings* _citiesSettings = nullptr;

    static constexpr std::array OPTIONAL_FIELDS{"Name"};
    static AssetKinds<FractionFeature> Kinds();
    virtual ~FractionFeature() = default;

    std::string NameLocale() const { return Name.Text(); }
    const ::CitiesSettings& CitiesSettings() const { return *_citiesSettings; }

    virtual int GetTechLimit(const Fraction& fraction) const;
    virtual float GetIncome(const Fraction& fraction) const;
    virtual void OnStartStep(Fraction&) const {}

    virtual float GetImprovmentIncome(const HexUpgrade& hexUpgrade, const Fraction& fraction) const;
    virtual float GetImprovmentPopulation(const HexUpgrade& hexUpgrade, const Fraction& fraction) const;

    virtual float GetUnitMaintenance(const UnitSettings& unitSettings) const;
    virtual float GetUnitMaintenance(const Unit& unit) const;
    virtual int GetUnitAttackDistance(const Unit& unit, const Fraction& fraction, int baseDisance) const;
    virtual int GetUnitAttackDamage(const Unit& unit, const Fraction& fraction, int baseAttack) const;
    virtual int GetUnitAttackDamage(const UnitInfo& unitInfo, const Fraction& fraction, int baseAttack) const;
    virtual int GetUnitHP(const Unit& unit, const Fraction& fraction, int baseHP) const;
    virtual int GetUnitHP(UnitType unitType, const Fraction& fraction, int baseHP) const;

    virtual float GetCityIncome(const CityModifier& city, const Fraction& fraction, float originalIncome) const;
    virtual int GetTargetCityLevel(float population) const;
    virtual int GetMaxArmyOfLevel(int targetLevel, const CityModifier& city, const Fraction& fraction) const;
    virtual int GetCityBuildsCount(const CityModifier& city, const Fraction& fraction) const;
};
BOOST_DESCRIBE_STRUCT(FractionFeature, (), (Name, _citiesSettings))
