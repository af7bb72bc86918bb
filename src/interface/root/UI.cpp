/*
 * Passes short messages to the popups, and opens the ad break when the interstitial cooldown
 * elapses, provided both the counter and the panel exist.
 */
#include "interface/root/UI.h"

#include "services/ads/IntersCounter.h"

namespace {

constexpr float MESSAGE_SECONDS = 1.2F;

} // namespace

void UI::ShowPopupMessage(const std::string& sidText)
{
    _popUps->ShowInfoPanel(sidText, MESSAGE_SECONDS);
}

void UI::Start()
{
    if (IntersCounter* counter = IntersCounter::Find(); counter && _adBreakPanel)
        counter->e_onInterstitialCooldownElapsed.Subscribe(*this, &UI::OpenAdsBreak);
}
