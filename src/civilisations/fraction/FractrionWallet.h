#pragma once

#include "civilisations/fraction/CurrencyType.h"
#include "engine/records/SerializableDictionary.h"
#include "engine/scene/Component.h"

class Fraction;
class WalletPort;

/// A civilisation's gold and points. Nothing here keeps them from going below zero.
class FractrionWallet final : public Component {
public:
    CallbackList<> Updated;

    void Initizalie(Fraction& civilization, float gold, float points);

    float GetCurrencyCount(CurrencyType currency) const;
    /// What the wallet will hold once every coin in the air has landed.
    float GetSettledCount(CurrencyType currency) const;
    bool CheckEnoughCurrency(CurrencyType currency, float count) const;

    /// Gains or spends. The human's gain from a place in the world is credited as its coins land;
    /// its other changes are made at once and rounded to one decimal.
    void AddCurrency(const SceneObject* from, CurrencyType currency, float count);
    /// The plain addition, which the display is not told of.
    void AddCurrency(CurrencyType currency, float count);
    void SetCurrencyCount(CurrencyType currency, float count);

private:
    void Store(CurrencyType currency, float count);

    Fraction* _civilization = nullptr;
    SerializableDictionary<CurrencyType, float> _currency;
    Inject<WalletPort> _walletDisplay;
};
