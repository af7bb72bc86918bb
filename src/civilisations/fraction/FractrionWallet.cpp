/*
 * Holds one amount per currency; after Initizalie, changes go through Store, which raises Updated.
 * A computer civilisation uses only that dictionary, while the human's gains, spending and resets
 * also go to the display. A human gain with a source isn't stored at once: the display calls back
 * as coins land, and the plain AddCurrency credits them. Initizalie must run first, as most paths
 * ask the civilisation whether it is human.
 */
#include "civilisations/fraction/FractrionWallet.h"

#include "civilisations/fraction/Fraction.h"
#include "ports/WalletPort.h"

void FractrionWallet::Initizalie(Fraction& civilization, float gold, float points)
{
    _civilization = &civilization;
    _currency = {{CurrencyType::Gold, gold}, {CurrencyType::Point, points}};
    if (!civilization.IsHuman())
        return;
    for (const auto& [currency, count] : _currency)
        _walletDisplay->SetCurrency(currency, count);
}

float FractrionWallet::GetCurrencyCount(CurrencyType currency) const
{
    const float* count = _currency.Find(currency);
    return count ? *count : 0;
}

float FractrionWallet::GetSettledCount(CurrencyType currency) const
{
    return GetCurrencyCount(currency) + (_civilization->IsHuman() ? _walletDisplay->AmountInFlight(currency) : 0);
}

bool FractrionWallet::CheckEnoughCurrency(CurrencyType currency, float count) const
{
    // A currency without an entry is refused even for a count of 0, while an exact match is
    // enough: 5 covers 5.
    return _currency.ContainsKey(currency) && count <= _currency[currency];
}

void FractrionWallet::AddCurrency(const SceneObject* from, CurrencyType currency, float count)
{
    if (!_civilization->IsHuman()) {
        AddCurrency(currency, count);
        return;
    }

    const std::optional<Vec3> place = from ? std::optional(from->Position()) : std::nullopt;
    _walletDisplay->AddCurrency(place, currency, count, [wallet = Handle(this)](CurrencyType landed, float coin) {
        wallet->AddCurrency(landed, coin);
    });
    // Without a source, or when spending, the change is stored now: 10 - 2.26 = 7.74 becomes 7.7.
    if (count < 0 || !from)
        Store(currency, static_cast<float>(RoundHalfEven(GetCurrencyCount(currency) + count, 1)));
}

void FractrionWallet::AddCurrency(CurrencyType currency, float count)
{
    Store(currency, GetCurrencyCount(currency) + count);
}

void FractrionWallet::SetCurrencyCount(CurrencyType currency, float count)
{
    if (_civilization->IsHuman())
        _walletDisplay->SetCurrency(currency, count);
    Store(currency, count);
}

void FractrionWallet::Store(CurrencyType currency, float count)
{
    _currency.Set(currency, count);
    Updated.Raise();
}
