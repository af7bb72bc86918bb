#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdService.h"

struct AdsSettings;

/// Starts the ad service, keeps an ad of each kind loaded, and says how each one ended.
class AdsConnection final : public Component {
public:
    CallbackList<bool> RewardedFinished; ///< With whether it was watched.
    CallbackList<> InterstitialDismissed;
    CallbackList<EAdType, const AdError&> DisplayFailed;
    CallbackList<> RewardedLoaded;

    void Initialize(const AdsSettings& settings);
    bool IsInitialized() const { return _isInitialized; }

    bool IsReady(EAdType type) const { return _isInitialized && _service->IsReady(type); }
    void Show(EAdType type, const std::string& placement);

    /// Gives up on a rewarded ad that could not be shown: it ends as not watched.
    void CancelRewarded() const { RewardedFinished.Raise(false); }

    /// Nothing hides it. A wish made before the service is up is met once it is.
    void SetBanner(std::optional<BannerPosition> position);

private:
    void OnInitialized();
    void OnClosed(EAdType type);
    void Load(EAdType type);

    Inject<AdService> _service;
    const AdsSettings* _settings = nullptr;
    std::optional<BannerPosition> _bannerPosition;
    bool _isInitialized = false;
    bool _hasEarnedReward = false;
};
