/*
 * Keeps ads loaded and turns the service's events into one result per ad. Initialize subscribes
 * before it starts the service; OnInitialized then loads the enabled kinds, and a closed ad or a
 * failure leads to another load. Show, RewardEarned and OnClosed share the flag that tells whether
 * a rewarded ad was watched.
 */
#include "services/ads/AdsConnection.h"

#include "engine/core/Log.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float RELOAD_SECONDS = 3;

} // namespace

void AdsConnection::Initialize(const AdsSettings& settings)
{
    if (settings.ServiceKey.empty()) {
        Log::Error("[Brixmoor] Cant init SDK with a null SDK key!");
        return;
    }
    // Only the address is kept, so the settings must outlive this component.
    _settings = &settings;
    _service->Initialized.SubscribeOnce(*this, &AdsConnection::OnInitialized);
    _service->Closed.Subscribe(*this, &AdsConnection::OnClosed);
    _service->RewardEarned.Subscribe(*this, [this] { _hasEarnedReward = true; });
    _service->Loaded.Subscribe(*this, [this](EAdType type) {
        if (type == EAdType::REWARDED)
            RewardedLoaded.Raise();
    });
    // There is no limit on attempts: each failure waits 3 seconds and loads the same type again.
    _service->LoadFailed.Subscribe(*this,
                                   [this](EAdType type) { Invoke(RELOAD_SECONDS, [this, type] { Load(type); }); });
    _service->DisplayFailed.Subscribe(*this, [this](EAdType type, const AdError& error) {
        Load(type);
        DisplayFailed.Raise(type, error);
    });
    _service->Initialize(settings.ServiceKey);
}

void AdsConnection::Show(EAdType type, const std::string& placement)
{
    // Otherwise a reward earned in one ad would count for the next, even if that one was closed
    // early.
    _hasEarnedReward = false;
    _service->Show(type, placement);
}

void AdsConnection::SetBanner(std::optional<BannerPosition> position)
{
    // Stored even before the service is up, because OnInitialized passes it in again.
    _bannerPosition = position;
    if (_isInitialized && _settings->UseBanner)
        position ? _service->ShowBanner(*position) : _service->HideBanner();
}

void AdsConnection::OnInitialized()
{
    if (_settings->UseBanner)
        _service->CreateBanner(_settings->BannerID, _settings->BannerBackground);
    if (_settings->UseInterstitial)
        Load(EAdType::INTER);
    if (_settings->UseRewarded)
        Load(EAdType::REWARDED);

    if (AnalyticsManager* analytics = Container::Find<AnalyticsManager>())
        analytics->Initialize();
    else
        Log::Error("[Brixmoor] Error in initializing Analytics! It doesn't exist on Scene!");

    // Set before SetBanner, which would otherwise only store the position and show nothing.
    _isInitialized = true;
    SetBanner(_bannerPosition);
}

void AdsConnection::OnClosed(EAdType type)
{
    Load(type);
    if (type == EAdType::REWARDED)
        RewardedFinished.Raise(_hasEarnedReward);
    else
        InterstitialDismissed.Raise();
}

void AdsConnection::Load(EAdType type)
{
    if (type == EAdType::REWARDED)
        _service->Load(type, _settings->RewardedID);
    else if (!_settings->InterstitialID.empty())
        _service->Load(type, _settings->InterstitialID);
    else
        Log::Error("[Brixmoor] Interstitial ID in Settings is Empty!");
}
