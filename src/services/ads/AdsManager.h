#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdService.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class AdsConnection;
class ConnectivityService;

/// The ad being shown.
struct AdInfo {
    std::string Placement;
    EAdType AdType = EAdType::REWARDED;
    bool HasInternet = true;
    std::string Availability = "available"; ///< Later "watched", "canceled", "waited" or "not_available".
};

/// The game's one way to ads. It adds a cooldown, substitution and completion callbacks to the ad service.
class AdsManager final : public Component {
public:
    enum class EResultCode { OK, NOT_LOADED, ADS_FREE, ON_COOLDOWN, ERROR };
    using EAdType = ::EAdType;

    /// Told whether the ad was watched; a closed interstitial always was. It is dropped when its owner is gone.
    using Callback = std::function<void(bool)>;

    CallbackList<> OnAdsManagerInitialized;
    CallbackList<> OnNewRewardedLoaded;
    CallbackList<const AdInfo&> OnAdAvailable;
    CallbackList<const AdInfo&> OnAdStarted;
    CallbackList<const AdInfo&> OnAdShown; ///< Once it is over.
    CallbackList<const AdError&, const AdInfo&> OnAdDisplayError;

    static bool Exist();
    static AdsManager& Instance();
    static bool Ready();

    /// In seconds of game time.
    static int GetCooldownBetweenInters();
    static float CooldownLeft();
    static void RestartInterstitialCooldown();

    /// Never while another ad is on the screen.
    static bool HasLoadedAd(EAdType adType);
    static bool CanShowInterstitial() { return HasLoadedAd(EAdType::INTER); }

    static EResultCode ShowInter(std::string_view placement) { return ShowInter(nullptr, {}, placement); }
    static EResultCode ShowInter(const Mortal* owner, Callback onAdDismissed, std::string_view placement);
    /// Whether or not interstitials are on or cooling down.
    static EResultCode ShowInterForced(const Mortal* owner, Callback onAdDismissed, std::string_view placement);
    static EResultCode ShowRewarded(const Mortal* owner, Callback onFinishAds, std::string_view placement);

    /// When no ad of the kind is loaded, one of the other kind stands in. False when nothing is shown.
    static bool ShowRewardedWithSubstitution(const Mortal* owner, const Callback& callback, std::string_view placement);
    static bool ShowInterWithSubstitution(const Mortal* owner, const Callback& callback, std::string_view placement);

    static bool CanShowBanner();
    static void ToggleBanner(bool bShow, BannerPosition newPosition = BannerPosition::BottomCenter);

    /// Whether the player must be offered the consent form.
    static bool IsGDPR();
    static void ShowCMPFlow();

    bool HasInternet() const { return bHasInternet; }

private:
    void Awake() override;
    void Initialize();

    bool IsCoolingDown() const;
    EResultCode ShowIfLoaded(EAdType type, const Mortal* owner, Callback callback, std::string_view placement);
    void OnRewardedFinished(bool isWatched);
    void OnInterstitialDismissed();
    void OnDisplayFailed(EAdType type, const AdError& error);
    void CallBack(bool isWatched);
    void CheckConnection();

    Inject<ConnectivityService> _connectivity;
    AdsConnection* _connection = nullptr;
    bool bReady = false;
    bool bHasInternet = true;
    double LastInterShown = 0;
    std::optional<AdInfo> CurrentAdInfo;
    Life AdsInstigatorObj;
    Callback CallbackPending;
};

struct AdsManagerSettings {
    static constexpr const char* NAME = "services/AdsManager";

    bool bInitializeOnStart = false;
    int CooldownBetweenInterstitials = 0;
    bool bCanShowBanner = false;
    bool bIntersOn = false;
};
BOOST_DESCRIBE_STRUCT(AdsManagerSettings, (),
                      (bInitializeOnStart, CooldownBetweenInterstitials, bCanShowBanner, bIntersOn))
