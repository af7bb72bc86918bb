#pragma once

#include "engine/maths/Maths.h"

#include <functional>
#include <optional>

enum class CurrencyType;

/// The display of the human's gold and points.
class WalletPort {
public:
    using Credit = std::function<void(CurrencyType, float count)>;

    virtual ~WalletPort() = default;

    virtual void SetCurrency(CurrencyType currency, float count) = 0;
    virtual void SetGoldIncome(float income, float maintenance) = 0;

    /// A gain from a place in the world flies to the display as coins, and each coin is passed to `credit` as it lands.
    /// Any other change is only shown: the wallet has already made it.
    virtual void AddCurrency(std::optional<Vec3> from, CurrencyType currency, float count, Credit credit) = 0;

    /// What has been gained but not yet credited.
    virtual float AmountInFlight(CurrencyType currency) const = 0;
};
