#pragma once

#include "civilisations/fraction/CurrencyType.h"
#include "framework/ui/base/Picture.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "interface/wallet/WalletInfoPanel.h"
#include "ports/WalletPort.h"

#include <array>

/// The human's gold and points. Gains fly in from the map, and each coin is credited as it lands.
class UIWallet : public Widget, public WalletPort {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIWalletBase)

public:
    void SetCurrency(CurrencyType currency, float count) override;
    void SetGoldIncome(float income, float maintenance) override;
    void AddCurrency(std::optional<Vec3> from, CurrencyType currency, float count, Credit credit) override;
    float AmountInFlight(CurrencyType currency) const override;

    /// The same for a gain that comes from a point of the screen.
    void FlyFromScreen(Vec2 from, CurrencyType currency, float count, Credit credit);

private:
    struct Purse {
        Label* Text = nullptr;
        QQuickItem* Icon = nullptr;
        float Shown = 0;
        std::vector<float> Coins; ///< Promised and not yet landed.
        Tween Punch;
    };

    TEMPLATE_PART(Label, goldText)
    TEMPLATE_PART(QQuickItem, goldIcon)
    TEMPLATE_PART(Label, pointsText)
    TEMPLATE_PART(QQuickItem, pointsIcon)
    TEMPLATE_PART(SimpleButton, openWalletInfo)
    TEMPLATE_PART(WalletInfoPanel, walletInfoPanel)
    TEMPLATE_PART(QQuickItem, dynamicCurrencyParent)
    TEMPLATE_VALUE(QColor, incomeColor, {})
    TEMPLATE_VALUE(QColor, maintenanceColor, {})

    void Awake() override;
    void LaunchCoin(Vec2 from, CurrencyType currency, float value, const Credit& credit);
    Picture& SpareCoin();
    void Land(CurrencyType currency, float value, const Credit& credit);
    void UpdateWallet(CurrencyType currency);
    Purse& PurseOf(CurrencyType currency) { return _purses.at(static_cast<size_t>(currency)); }

    std::array<Purse, 2> _purses;
    std::vector<Handle<Picture>> _spareCoins; ///< Landed, hidden, and kept for the next flight.
    float _netIncome = 0;
};
