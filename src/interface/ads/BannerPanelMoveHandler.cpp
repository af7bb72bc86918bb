/*
 * Animates `lift` between 0 and 1 as the banner goes and comes.
 */
#include "interface/ads/BannerPanelMoveHandler.h"

#include "services/ads/AdsManager.h"

namespace {

constexpr float MOVE_SECONDS = 0.5F;

} // namespace

void BannerPanelMoveHandler::Start()
{
    AdsManager::CanShowBanner() ? OnBannerOn() : OnBannerOff();
}

void BannerPanelMoveHandler::MoveTo(float lift)
{
    // Two running tweens would both write `_lift`.
    Tween::StopAll(*this);
    Animate(*_lift, lift, MOVE_SECONDS, [this](float now) { _lift = now; });
}
