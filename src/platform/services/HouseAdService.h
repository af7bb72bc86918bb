#pragma once

#include "engine/scene/Component.h"
#include "services/ads/HouseAdScreen.h"

#include <set>
#include <vector>

struct HouseAdSettings {
    static constexpr const char* NAME = "services/HouseAds";

    std::vector<HouseAd> Ads; ///< Shown in turn. Without any, nothing ever loads.
    float AnswerSeconds = 0;  ///< How long starting and loading take, in real time.
    int InterstitialSeconds = 0;
    int RewardedSeconds = 0;
    std::vector<std::string> ConsentCountries; ///< Two-letter codes.
};
BOOST_DESCRIBE_STRUCT(HouseAdSettings, (), (Ads, AnswerSeconds, InterstitialSeconds, RewardedSeconds, ConsentCountries))

/// Shows the game's own ads, without a network. All that it keeps about the player is which ad comes next,
/// and where consent is required, only with consent.
class HouseAdService final : public Component, public AdService {
public:
    void Initialize(const std::string& key) override;
    void Load(EAdType type, const std::string& unitId) override;
    bool IsReady(EAdType type) const override { return !_isShowing && _loaded.contains(type); }
    void Show(EAdType type, const std::string& placement) override;

    void CreateBanner(const std::string& /*unitId*/, Color background) override { _bannerBackground = background; }
    void ShowBanner(BannerPosition position) override;
    void HideBanner() override { _screen->HideBanner(); }

    bool RequiresConsent() const override;
    void ShowConsentForm(std::function<void(std::optional<AdError>)> onClosed) override;

    /// Makes the next ad fail to display with this code.
    void FailNextShow(int code) { _nextFailure = code; }

private:
    void Awake() override;
    Routine AnswerLater(float realSeconds, std::function<void()> answer);
    void Fail(EAdType type, int code);
    void OnCardClosed(EAdType type, bool isWatched);
    const HouseAd& TakeNextAd();
    bool MayRemember() const;

    Inject<HouseAdScreen> _screen;
    std::set<EAdType> _loaded;
    std::optional<int> _nextFailure;
    Color _bannerBackground;
    std::size_t _nextAd = 0;
    bool _isShowing = false;
};
