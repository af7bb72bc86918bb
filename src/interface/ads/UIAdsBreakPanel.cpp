#include "interface/ads/UIAdsBreakPanel.h"

#include "app/AwaitedAnswers.h"
#include "app/Constants.h"
#include "app/GameInstance.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/FractrionWallet.h"
#include "civilisations/fraction/Player.h"
#include "interface/wallet/UIWallet.h"
#include "services/ads/IntersCounter.h"
#include "session/turns/PlayersManager.h"

namespace {

constexpr int REWARD_GOLD = 5;
constexpr float SECONDS_BETWEEN_CHECKS = 1;

/// The pacing waits for an ad to end, so a break that comes to nothing has to start it again.
void RestartPacing()
{
    if (IntersCounter* counter = IntersCounter::Find())
        counter->Restart();
}

void CreditHuman(CurrencyType currency, float count)
{
    Container::Resolve<PlayersManager>().Player().Fraction().Wallet().AddCurrency(currency, count);
}

} // namespace

void UIAdsBreakPanel::OnDestroy()
{
    if (_isAnnouncing)
        RestartPacing();
}

Routine UIAdsBreakPanel::AnnounceAndShowAd()
{
    _isAnnouncing = true;
    for (;;) {
        _panel->setVisible(true);
        _breakSlider = 0;
        Animate(_timeToFillingSlider, [this](float progress) { _breakSlider = progress; });
        co_await Seconds{_timeToFillingSlider};
        if (!AwaitedAnswers::Any())
            break;
        // A question came up meanwhile, such as the card of an event at the start of the step: the player answers
        // it first, and the break is announced again.
        _panel->setVisible(false);
        while (AwaitedAnswers::Any())
            co_await Seconds{SECONDS_BETWEEN_CHECKS};
    }

    _isAnnouncing = false;
    if (!GameInstance::TryShowInter(*this, std::bind_front(&UIAdsBreakPanel::OnFinishAds, this),
                                    Tavrin::Constants::Ads::AD_BREAK))
        RestartPacing();
    _panel->setVisible(false);
}

void UIAdsBreakPanel::OnFinishAds(bool a_bSuccess)
{
    if (!a_bSuccess)
        return;
    _message->Show(REWARD_GOLD);
    Container::Resolve<UIWallet>().FlyFromScreen(CentreOf(*this), CurrencyType::Gold, REWARD_GOLD, CreditHuman);
}
