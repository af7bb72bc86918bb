/*
 * Puts four fraction statuses into effect through the hooks of FractionStatus: OnStartStep acts at
 * a step start, OnApply and OnRemove mark the two ends of a status, and the city hooks follow
 * cities that come and go in between. The hooks are const, so what belongs to one running status,
 * such as its target hexes, arrives in FractionStatusData. Hex effects are switched by hand, so
 * what one hook lights another must put out.
 */
#include "civilisations/statuses/StatusKinds.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/statuses/FractionStatuses.h"
#include "world/camera/CameraContolller.h"
#include "world/combat/UnitFight.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/ModifiableHex.h"
#include "world/units/Unit.h"
#include "world/visuals/HexEffects.h"

namespace {

void ShowEffect(const HexDestination& hex, HexEffectType effect, bool isOn)
{
    hex.HexCreator().HexEffects().SetEffectState(effect, isOn);
}

// Serves both ends of the plague. It sees only the cities held at the moment of the call; later
// changes are left to OnCityAdded and OnCityRemoved.
void ShowPlague(Fraction& fraction, bool isOn)
{
    fraction.UpdateAllCities();
    for (const CityModifier* city : fraction.Cities())
        ShowEffect(city->HexDestination(), HexEffectType::Plague, isOn);
}

bool IsBurning(const CityModifier& city, const FractionStatusData& fire)
{
    return fire.TargetHexes.ContainsKey(city.HexID());
}

} // namespace

// A new status type needs its own entry here, pairing the type with its text name.
AssetKinds<FractionStatus> FractionStatus::Kinds()
{
    using Kind = AssetKind<FractionStatus>;
    return {
        Kind::Of<GreatRulerStatus>("GreatRulerStatus"),
        Kind::Of<PlagueStatus>("PlagueStatus"),
        Kind::Of<StarvationStatus>("StarvationStatus"),
        Kind::Of<FireStatus>("FireStatus"),
    };
}

void GreatRulerStatus::OnStartStep(Fraction& fraction, FractionStatusData& data) const
{
    FractionStatus::OnStartStep(fraction, data);
    // Without a capital there is no object to pass along with the gold, so the step brings
    // nothing.
    if (const CityModifier* capital = fraction.Capital())
        fraction.AddCurrency(&capital->Object(), CurrencyType::Gold, ExtraIncome);
}

void GreatRulerStatus::OnApply(Fraction& fraction, const FractionStatusData&) const
{
    fraction.UpdateIncome();
}

void GreatRulerStatus::OnRemove(Fraction& fraction, const FractionStatusData&) const
{
    fraction.UpdateIncome();
}

void PlagueStatus::OnApply(Fraction& fraction, const FractionStatusData&) const
{
    ShowPlague(fraction, true);
}

void PlagueStatus::OnRemove(Fraction& fraction, const FractionStatusData&) const
{
    ShowPlague(fraction, false);
}

void PlagueStatus::OnCityAdded(CityModifier& city, Fraction& fraction, const FractionStatusData&) const
{
    if (city.Owner() == &fraction)
        ShowEffect(city.HexDestination(), HexEffectType::Plague, true);
}

void PlagueStatus::OnCityRemoved(CityModifier& city, Fraction&, const FractionStatusData&) const
{
    ShowEffect(city.HexDestination(), HexEffectType::Plague, false);
}

void StarvationStatus::OnStartStep(Fraction& fraction, FractionStatusData& data) const
{
    FractionStatus::OnStartStep(fraction, data);
    for (const Unit* unit : fraction.ArmyRoster())
        unit->GetUnitFight().Wound(DamagePerTurn);
}

// Burning overrides the count rather than reducing it: a base count of 3 becomes 0 on a target hex
// and stays 3 elsewhere.
int FireStatus::GetCityBuildsCount(const CityModifier& city, const FractionStatusData& data, int baseCount) const
{
    return IsBurning(city, data) ? 0 : baseCount;
}

void FireStatus::OnApply(Fraction&, const FractionStatusData& data) const
{
    for (const auto& [id, hex] : data.TargetHexes)
        ShowEffect(*hex, HexEffectType::Fire, true);
}

void FireStatus::OnRemove(Fraction&, const FractionStatusData& data) const
{
    for (const auto& [id, hex] : data.TargetHexes) {
        ShowEffect(*hex, HexEffectType::Fire, false);
        // A target hex may hold no city, in which case only the effect goes out.
        if (CityModifier* city = hex->ModifiableHex().AttachedCity())
            city->CityInteractions().UpdateBuildsRange();
    }
}

// Losing one burning city ends the fire for all target hexes. Losing a city that stands elsewhere
// changes nothing.
void FireStatus::OnCityRemoved(CityModifier& city, Fraction& fraction, const FractionStatusData& data) const
{
    if (IsBurning(city, data))
        fraction.Statuses().RemoveStatus(FractionStatusType::Fire);
}

void FireStatus::OnClick(const FractionStatusData& data) const
{
    // The camera goes to the first target only; the check keeps ValueAt(0) off an empty
    // dictionary.
    if (!data.TargetHexes.IsEmpty())
        Container::Resolve<CameraContolller>().SetFollow(data.TargetHexes.ValueAt(0)->Object(), false);
}
