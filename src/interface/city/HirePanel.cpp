/*
 * Shows a card for each line that the selected city can hire from, and takes a purchase from the
 * card through the dialog to TryBuyUnit. Offers are not stored: OfferOf builds a new one for the
 * cards, for the dialog and again for the purchase. While a city is selected the sheet follows its
 * owner's wallet, so a change there runs UpdateState.
 */
#include "interface/city/HirePanel.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/technology/FractionProgress.h"
#include "services/sound/HapticsManager.h"
#include "services/sound/SoundManager.h"
#include "world/units/UnitSettings.h"
#include "world/units/UnitsProgression.h"

#include <algorithm>

void HirePanel::Show(CityModifier& city)
{
    FollowWalletOf(city.Owner());
    _selectedCity = &city;
    UpdateState();
    _showHidePlayerPanel->Show();
}

void HirePanel::Hide()
{
    if (!IsShown())
        return;
    // The wallet is let go first, so that none of its updates can reach UpdateState once the
    // selection is null.
    FollowWalletOf(nullptr);
    _selectedCity = nullptr;
    _showHidePlayerPanel->Hide();
    _purchaseUnitPanel->Hide();
}

void HirePanel::UpdateState()
{
    for (int slot = 0; slot < std::ssize(_lines); ++slot) {
        const std::optional<HireOffer> offer = OfferOf(_lines[slot]);
        // Slots keep the order of `_lines`: a line without an offer hides its own card and shifts
        // no other. Awake and ButtonOf rely on this to go between slot and line.
        ActionCard& card = _cards->SetShown(slot, offer.has_value());
        if (!offer)
            continue;
        card.Button().SetSprite(offer->Unit.Render);
        card.Button().SetButton(offer->Unit.NameLocale());
        card.SetTint(offer->Buyer().UnitsMaterial());
    }
    _cards->Fit();
}

void HirePanel::SetUnitType(UnitProgressionType line)
{
    _unitType = line;
    if (const std::optional<HireOffer> offer = OfferOf(line))
        _purchaseUnitPanel->Show(*offer);
}

void HirePanel::BuyUnit()
{
    const std::optional<HireOffer> offer = OfferOf(_unitType);
    if (!offer)
        return;

    // The gold or the room may have gone while the dialog was open.
    if (offer->FirstObstacle() != HireOffer::Obstacle::None) {
        _purchaseUnitPanel->Present(*offer);
    } else if (offer->City.TryBuyUnit(offer->Unit.UnitType, &offer->Hex())) {
        SoundManager::PlaySound(SoundType::UnitBuy);
        _hapticsManager->PlaySelection();
        _purchaseUnitPanel->Hide();
    }
    // A hidden sheet has no selected city, and CityPanel's UpdateState dereferences the selection.
    if (IsShown())
        UpdateState();
}

SimpleButton& HirePanel::ButtonOf(UnitProgressionType line) const
{
    const auto found = std::ranges::find(_lines, line);
    if (found == _lines.end())
        throw std::out_of_range("This line of units is not hired here");
    return _cards->CardAt(static_cast<int>(found - _lines.begin())).Button();
}

void HirePanel::Awake()
{
    for (const UnitProgressionType line : _lines)
        ButtonOf(line).setObjectName("hire" + ToQt(EnumName(line)));
    _cards->Chosen.Subscribe(*this, [this](int slot) { SetUnitType(_lines[slot]); });
    _purchaseUnitPanel->HireButton().Clicked.Subscribe(*this, &HirePanel::BuyUnit);
}

std::optional<HireOffer> HirePanel::OfferOf(UnitProgressionType line) const
{
    if (!_selectedCity || line == UnitProgressionType::None || !_selectedCity->Owner()->IsHuman())
        return std::nullopt;
    // HireOffer::Hex dereferences the dock's hex, so an offer for a dock is made only when the
    // city has one.
    if (_place == HireOffer::Place::Dock && !_selectedCity->HasDock())
        return std::nullopt;

    const Fraction& owner = *_selectedCity->Owner();
    const int level = owner.Progress().GetUnitProgression(line);
    if (level == FractionProgress::LOCKED)
        return std::nullopt;
    const UnitOfLevel unit = _globalSOContainer->UnitsProgression->GetProgressionOfLevel(line, owner.Culture(), level);
    if (!unit.Settings)
        return std::nullopt;
    return HireOffer{*unit.Settings, level, *_selectedCity, _place};
}

void HirePanel::FollowWalletOf(Fraction* owner)
{
    // Dropping the former owner first keeps a single subscription when Show runs again for a city
    // of the same owner.
    if (_walletOwner)
        _walletOwner->WalletUpdated.Unsubscribe(*this);
    _walletOwner = owner;
    if (owner)
        owner->WalletUpdated.Subscribe(*this, &HirePanel::UpdateState);
}
