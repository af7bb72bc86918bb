/*
 * Shows two balances and lets gains fly in as coins. AddCurrency sends a gain with a starting
 * point to FlyFromScreen, which splits it into shares and records them in the purse's Coins. Each
 * share gets its own coin, and Land moves it from Coins into Shown when the coin arrives. Other
 * changes go straight into Shown. Awake must come first, because it gives the purses the labels
 * and icons that the other methods dereference.
 */
#include "interface/wallet/UIWallet.h"

#include "engine/assets/Assets.h"
#include "engine/drawing/Camera.h"
#include "framework/text/StringUtility.h"
#include "framework/ui/base/Picture.h"
#include "framework/ui/base/UiRoot.h"
#include "services/sound/SoundManager.h"
#include "session/setup/SessionInstall.h"

#include <numeric>

namespace {

struct UIWalletSettings {
    SerializableDictionary<CurrencyType, Sprite> Coins;
    // The most coins one gain is split into.
    int CoinsCount = 1;
    // The gap between the launches of two neighbouring coins of one gain.
    float CreateDeley = 0;
    float MoveDuration = 0;
    Ease MoveEase = Ease::Linear;
    float PunchDuration = 0;
    // Added on top of the normal scale of 1, so 0 means no visible punch.
    float PunchScale = 0;
};
// Boost.Describe sees just the members listed here, so a new setting has to be added to this list
// as well.
BOOST_DESCRIBE_STRUCT(UIWalletSettings, (),
                      (Coins, CoinsCount, CreateDeley, MoveDuration, MoveEase, PunchDuration, PunchScale))

const Tuning<UIWalletSettings> SETTINGS("scene/UIWallet");

/// Coins of 1 for a small gain, else equal shares; the last takes whatever is left.
std::vector<float> SplitIntoCoins(float count, int mostCoins)
{
    const auto most = static_cast<float>(mostCoins);
    // With a limit of 5, a count of 2.5 gives 1, 1 and 0.5, and a count of 12 gives five coins of
    // about 2.4. A count of 0 gives no coins.
    const float value = count <= most ? 1 : count / most;
    std::vector<float> coins;
    while (count > 0) {
        // The last permitted coin takes the exact remainder. This brings count to 0 and ends the
        // loop, so rounding can neither add a coin beyond the limit nor lose a fraction.
        const bool isLast = std::ssize(coins) + 1 >= mostCoins;
        count -= coins.emplace_back(isLast ? count : std::min(value, count));
    }
    return coins;
}

} // namespace

void UIWallet::SetCurrency(CurrencyType currency, float count)
{
    PurseOf(currency).Shown = count;
    UpdateWallet(currency);
}

void UIWallet::SetGoldIncome(float income, float maintenance)
{
    // Must be stored before UpdateWallet, which prints it beside the gold.
    _netIncome = income - maintenance;
    _walletInfoPanel->SetInfo(income, maintenance);
    UpdateWallet(CurrencyType::Gold);
}

void UIWallet::AddCurrency(std::optional<Vec3> from, CurrencyType currency, float count, Credit credit)
{
    // A loss, or a gain without a place to start from, has no flight and changes the balance at
    // once.
    if (from && count >= 0)
        FlyFromScreen(Camera::Main()->WorldToScreen(*from), currency, count, std::move(credit));
    else
        SetCurrency(currency, PurseOf(currency).Shown + count);
}

// Sums the shares that FlyFromScreen has recorded and Land has not yet taken out, including those
// of coins still waiting for their launch.
float UIWallet::AmountInFlight(CurrencyType currency) const
{
    // Goes to the array directly because PurseOf is not const.
    const std::vector<float>& coins = _purses.at(static_cast<size_t>(currency)).Coins;
    return std::accumulate(coins.begin(), coins.end(), 0.0F);
}

void UIWallet::FlyFromScreen(Vec2 from, CurrencyType currency, float count, Credit credit)
{
    float delay = 0;
    for (const float value : SplitIntoCoins(count, SETTINGS->CoinsCount)) {
        // Recorded before the delayed launch, so AmountInFlight covers the whole gain as soon as
        // this method returns.
        PurseOf(currency).Coins.push_back(value);
        // The lambda outlives this call, so it holds copies, and each coin has its own copy of
        // credit.
        Invoke(delay, [=, this] { LaunchCoin(from, currency, value, credit); });
        delay += SETTINGS->CreateDeley;
    }
}

void UIWallet::Awake()
{
    Container::Bind<UIWallet>(*this);
    Container::Bind<WalletPort>(*this);
    // Replaces the whole purse, so the balance starts at 0 with no coins in flight.
    PurseOf(CurrencyType::Gold) = {_goldText, _goldIcon};
    PurseOf(CurrencyType::Point) = {_pointsText, _pointsIcon};
    _openWalletInfo->Clicked.Subscribe(
        *this, [this] { _walletInfoPanel->IsShown() ? _walletInfoPanel->Hide() : _walletInfoPanel->Show(); });
}

void UIWallet::LaunchCoin(Vec2 from, CurrencyType currency, float value, const Credit& credit)
{
    Picture& coin = SpareCoin();
    coin.SetSprite(SETTINGS->Coins[currency]);
    PlaceCentre(coin, from);
    // Read once at launch, so a coin does not follow an icon that moves during the flight.
    const Vec2 to = CentreOf(*PurseOf(currency).Icon);
    Animate(from, to, SETTINGS->MoveDuration, [&coin](Vec2 now) { PlaceCentre(coin, now); })
        .SetEase(SETTINGS->MoveEase)
        .OnComplete([=, this, &coin] {
            // The coin goes back to the spares before Land runs, so a flight started from the
            // credit callback can already reuse it.
            coin.setVisible(false);
            _spareCoins.emplace_back(&coin);
            Land(currency, value, credit);
        });
}

Picture& UIWallet::SpareCoin()
{
    // Drops handles that have become null, since the last one is dereferenced below.
    std::erase(_spareCoins, nullptr);
    if (_spareCoins.empty())
        return UiRoot::Create<Picture>("Picture", *_dynamicCurrencyParent);
    Picture& coin = *_spareCoins.back();
    _spareCoins.pop_back();
    // Spare coins were hidden when they landed.
    coin.setVisible(true);
    return coin;
}

void UIWallet::Land(CurrencyType currency, float value, const Credit& credit)
{
    Purse& purse = PurseOf(currency);
    // The value is the very float that FlyFromScreen stored, so the exact comparison finds it.
    // Among equal shares it makes no difference which entry goes. There must be a match, because
    // erase needs a valid position.
    purse.Coins.erase(std::find(purse.Coins.begin(), purse.Coins.end(), value));
    if (currency == CurrencyType::Gold && SessionInstall::GameViewIsShown())
        SoundManager::PlaySound(SoundType::MoneyReceiving);
    // The share has already left Coins, so it is not counted both in flight and in the balance.
    SetCurrency(currency, purse.Shown + value);

    // Coins can land in quick succession, and two running punches would both set the scale of the
    // same icon.
    purse.Punch.Stop();
    // The reference stays good because the purses live in a fixed array inside the wallet.
    purse.Punch = Animate(SETTINGS->PunchDuration, [&purse](float progress) {
        purse.Icon->setScale(1 + SETTINGS->PunchScale * Punch(progress, 1, 0));
    });
    // Comes last, so the callback finds the balance with this share already in it.
    if (credit)
        credit(currency, value);
}

void UIWallet::UpdateWallet(CurrencyType currency)
{
    const Purse& purse = PurseOf(currency);
    if (currency != CurrencyType::Gold) {
        purse.Text->SetText(PlainNumber(purse.Shown));
        return;
    }
    // A net of exactly 0 counts as a gain and gets the plus sign and the income colour.
    const bool isGain = _netIncome >= 0;
    const std::string net = fmt::format("({}{})", isGain ? "+" : "", StringUtility::GetShortenStringValue(_netIncome));
    purse.Text->SetText(StringUtility::GetShortenStringValue(purse.Shown) + " " +
                        StringUtility::GetColoredString(net, FromQt(isGain ? _incomeColor : _maintenanceColor)));
}
