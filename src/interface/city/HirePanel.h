#pragma once

#include "interface/city/PurchaseUnitPanel.h"
#include "interface/selection/CardRow.h"
#include "world/units/UnitProgressionType.h"

#include <optional>
#include <vector>

class Fraction;
class HapticsManager;
struct GlobalSOContainer;

/// What the sheets of a city and of its dock share: a card for each line of units, which opens the hire dialog.
class HirePanel : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Show(CityModifier& city);
    virtual void Hide();
    bool IsShown() const { return _showHidePlayerPanel->IsShown(); }
    virtual void UpdateState();

    /// Opens the dialog on the unit that is now hired from the line.
    void SetUnitType(UnitProgressionType line);
    void BuyUnit();

    /// Throws for a line that is not hired here.
    SimpleButton& ButtonOf(UnitProgressionType line) const;

protected:
    HirePanel(std::vector<UnitProgressionType> lines, HireOffer::Place place) : _lines(std::move(lines)), _place(place)
    {}

    void Awake() override;
    CityModifier& SelectedCity() const { return *_selectedCity; }

private:
    TEMPLATE_PART(ShowHidePanel, showHidePlayerPanel)
    TEMPLATE_PART(CardRow, cards)
    TEMPLATE_PART(PurchaseUnitPanel, purchaseUnitPanel)

    std::optional<HireOffer> OfferOf(UnitProgressionType line) const;
    void FollowWalletOf(Fraction* owner);

    const std::vector<UnitProgressionType> _lines; ///< In the order of their cards.
    const HireOffer::Place _place;
    Handle<CityModifier> _selectedCity;
    Handle<Fraction> _walletOwner;
    UnitProgressionType _unitType = UnitProgressionType::None;

    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<HapticsManager> _hapticsManager;
};
