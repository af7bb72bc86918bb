#pragma once

#include "engine/core/CallbackList.h"
#include "engine/maths/Color.h"

#include <functional>
#include <optional>
#include <string>

enum class EAdType { REWARDED, INTER, BANNER };
enum class BannerPosition { TopCenter, BottomCenter };

struct AdError {
    /// The two failures that showing the ad again cannot mend.
    static constexpr int ALREADY_SHOWING = -23;
    static constexpr int NO_SCREEN = -5602;

    int Code = 0;
    std::string Message;

    bool AllowsRetry() const { return Code != ALREADY_SHOWING && Code != NO_SCREEN; }
};

/// Where ads come from. Everything that it is asked to do is answered later, through its callback lists.
class AdService {
public:
    virtual ~AdService() = default;

    CallbackList<> Initialized;
    CallbackList<EAdType> Loaded;
    CallbackList<EAdType> LoadFailed;
    CallbackList<EAdType, const AdError&> DisplayFailed;
    /// While the rewarded ad is still on screen.
    CallbackList<> RewardEarned;
    CallbackList<EAdType> Closed;

    virtual void Initialize(const std::string& key) = 0;

    /// For interstitials and rewarded ads.
    virtual void Load(EAdType type, const std::string& unitId) = 0;
    virtual bool IsReady(EAdType type) const = 0;
    virtual void Show(EAdType type, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& unitId, Color background) = 0;
    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;

    /// Whether the player is somewhere that requires their consent.
    virtual bool RequiresConsent() const = 0;
    virtual void ShowConsentForm(std::function<void(std::optional<AdError>)> onClosed) = 0;
};
