/*
 * Fills the hire dialog from one offer, and opens or closes it. The dialog keeps no offer: the
 * sheet passes in a new one each time, and calls Present alone to refresh the dialog while it is
 * open.
 */
#include "interface/city/PurchaseUnitPanel.h"

#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/fraction/Fraction.h"
#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"
#include "world/units/UnitSettings.h"

namespace {

std::string WarningOf(HireOffer::Obstacle obstacle)
{
    using enum HireOffer::Obstacle;
    switch (obstacle) {
    case CityIsOccupied: return Locale::GetText("SID_CITY_IS_OCCUPIED");
    case DockIsOccupied: return Locale::GetText("SID_DOCK_IS_OCCUPIED");
    case OutOfLimits: return Locale::GetText("SID_NO_HIRES_LEFT");
    case NoSlot: return Locale::GetText("SID_ARMY_IS_FULL");
    case NoMoney: return Locale::GetText("SID_NOT_ENOUGH_GOLD");
    case None: break;
    }
    // Reached for None, so that presenting an offer without obstacles replaces an earlier warning.
    return {};
}

} // namespace

void PurchaseUnitPanel::Show(const HireOffer& offer)
{
    Present(offer);
    _showHidePanel->Show();
}

void PurchaseUnitPanel::Hide()
{
    if (_showHidePanel->IsShown())
        _showHidePanel->Hide();
}

void PurchaseUnitPanel::Present(const HireOffer& offer)
{
    const UnitSettings& unit = offer.Unit;
    const Fraction& owner = offer.Buyer();
    _renderImage->SetSprite(unit.Render);
    _renderImage->SetTint(owner.UnitsMaterial());
    _tier = offer.Level;
    _name->SetText(unit.NameLocale());
    _description->SetText(unit.DescriptionLocale());
    _points->SetText(std::to_string(unit.Points));
    _health->SetText(std::to_string(unit.Info.GetHP(unit.UnitType, owner)));
    _power->SetText(std::to_string(unit.Info.GetAttackDamage(owner)));
    _maintenance->SetText(StringUtility::GetShortenStringValue(owner.Feature().GetUnitMaintenance(unit)));

    const HireOffer::Obstacle obstacle = offer.FirstObstacle();
    // Asked separately, because FirstObstacle stops at the first hit: with a full army and too
    // little gold it returns NoSlot, yet `isAffordable` has to be false.
    _isAffordable = offer.IsAffordable();
    _hireButton->SetButton(StringUtility::GetShortenStringValue(offer.Price(), false, true));
    // Gold alone is not enough: every obstacle makes the button unavailable.
    _hireButton->SetAvailable(obstacle == HireOffer::Obstacle::None);
    _warrning->SetText(WarningOf(obstacle));
}
