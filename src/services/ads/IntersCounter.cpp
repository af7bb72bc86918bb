/*
 * Announces when an interstitial can be shown: it waits out the cooldown, then checks once a
 * second for a loaded ad and its own condition, and raises the event once. The end or failure of
 * an ad starts the wait again.
 */
#include "services/ads/IntersCounter.h"

#include "services/ads/AdsManager.h"

namespace {

constexpr float SECONDS_BETWEEN_CHECKS = 1;

} // namespace

IntersCounter* IntersCounter::Find()
{
    return AdsManager::Exist() ? AdsManager::Instance().Object().Get<IntersCounter>() : nullptr;
}

void IntersCounter::Init(AdsManager& a_ads)
{
    m_ads = &a_ads;
    a_ads.OnAdShown.Subscribe(*this, &IntersCounter::OnAdEnded);
    a_ads.OnAdDisplayError.Subscribe(*this, [this](const AdError&, const AdInfo& ad) { OnAdEnded(ad); });
    Restart();
}

void IntersCounter::TurnOff()
{
    // Once disabled, a later Restart starts no new countdown.
    SetEnabled(false);
    m_adBreakRoutine.Stop();
    if (m_ads) {
        m_ads->OnAdShown.Unsubscribe(*this);
        m_ads->OnAdDisplayError.Unsubscribe(*this);
    }
}

void IntersCounter::Restart()
{
    // The old countdown is stopped first, so that two never run together and announce twice.
    m_adBreakRoutine.Stop();
    if (IsEnabled())
        m_adBreakRoutine = StartRoutine(CountDown());
}

void IntersCounter::OnAdEnded(const AdInfo& ad)
{
    if (ad.AdType != EAdType::BANNER)
        Restart();
}

Routine IntersCounter::CountDown()
{
    co_await Seconds{static_cast<float>(AdsManager::GetCooldownBetweenInters())};
    while (!AdsManager::HasLoadedAd(EAdType::INTER) || !CustomShowInterCondition())
        co_await Seconds{SECONDS_BETWEEN_CHECKS};
    e_onInterstitialCooldownElapsed.Raise();
}
