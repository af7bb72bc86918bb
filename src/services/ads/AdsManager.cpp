/*
 * Guards a single ad slot: CurrentAdInfo is filled by ShowIfLoaded and emptied when the ad ends,
 * and no second ad can start in between. The static calls find the manager in the container, check
 * settings and cooldown, and pass the work to the instance. Events from the connection return to
 * the private handlers, which free the slot, answer the owner's callback and raise the public
 * lists. An ad that fails to display is shown again or ended through those same handlers.
 */
#include "services/ads/AdsManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ads/AdsConnection.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/ConnectivityService.h"

namespace {

const Tuning<AdsManagerSettings> SETTINGS(AdsManagerSettings::NAME);
const Tuning<AdsSettings> SERVICE_SETTINGS(AdsSettings::NAME);

bool ExistsOrComplain()
{
    if (!AdsManager::Exist())
        Log::Error("[Brixmoor] Ads Manager doesn't exist!");
    return AdsManager::Exist();
}

} // namespace

bool AdsManager::Exist()
{
    return Container::Find<AdsManager>() != nullptr;
}

AdsManager& AdsManager::Instance()
{
    // Adding the component is enough, as Awake binds it and Resolve below can then find it.
    if (!Exist()) {
        Log::Error("[Brixmoor] AdsManager wasn't created yet!");
        SceneObject::Create("AdsManager").Add<AdsManager>();
    }
    return Container::Resolve<AdsManager>();
}

bool AdsManager::Ready()
{
    // Exist comes first so that the question does not create a manager. The service starts up in
    // its own time after Initialize, so bReady alone is not enough.
    return Exist() && Instance().bReady && Instance()._connection->IsInitialized();
}

int AdsManager::GetCooldownBetweenInters()
{
    return Exist() ? SETTINGS->CooldownBetweenInterstitials : 0;
}

float AdsManager::CooldownLeft()
{
    // An interstitial at 100 with a cooldown of 60 leaves 30 at time 130. The result goes below
    // zero once the cooldown has passed, and is -1 without a manager.
    return Exist() ? static_cast<float>(Instance().LastInterShown + GetCooldownBetweenInters() - Time::Now()) : -1;
}

void AdsManager::RestartInterstitialCooldown()
{
    // With a cooldown of 0, a fresh time would make IsCoolingDown true until the clock moves on,
    // since 0 <= 0.
    if (GetCooldownBetweenInters() >= 1)
        Instance().LastInterShown = Time::Now();
}

bool AdsManager::HasLoadedAd(EAdType adType)
{
    if (!Exist())
        return false;
    if (adType == EAdType::BANNER) {
        Log::Error("[Brixmoor] Can't use this for banners!");
        return false;
    }
    // The interstitial switch and the cooldown do not hold back rewarded ads.
    const bool isAllowed = adType == EAdType::REWARDED || (SETTINGS->bIntersOn && !Instance().IsCoolingDown());
    return isAllowed && !Instance().CurrentAdInfo && Instance()._connection->IsReady(adType);
}

// The callback is stored only when the result is OK; after any other result it is not called.
AdsManager::EResultCode AdsManager::ShowInter(const Mortal* owner, Callback onAdDismissed, std::string_view placement)
{
    if (!ExistsOrComplain())
        return EResultCode::ERROR;
    if (!SETTINGS->bIntersOn)
        return EResultCode::ADS_FREE;
    if (Instance().IsCoolingDown())
        return EResultCode::ON_COOLDOWN;
    return ShowInterForced(owner, std::move(onAdDismissed), placement);
}

AdsManager::EResultCode AdsManager::ShowInterForced(const Mortal* owner, Callback onAdDismissed,
                                                    std::string_view placement)
{
    return Exist() ? Instance().ShowIfLoaded(EAdType::INTER, owner, std::move(onAdDismissed), placement)
                   : EResultCode::ERROR;
}

AdsManager::EResultCode AdsManager::ShowRewarded(const Mortal* owner, Callback onFinishAds, std::string_view placement)
{
    if (!ExistsOrComplain())
        return EResultCode::ERROR;
    const EResultCode result = Instance().ShowIfLoaded(EAdType::REWARDED, owner, std::move(onFinishAds), placement);
    if (result == EResultCode::NOT_LOADED)
        Instance().CheckConnection();
    return result;
}

// The interstitial that stands in ignores both the switch and the cooldown. The two attempts can
// share one callback because at most one of them stores it.
bool AdsManager::ShowRewardedWithSubstitution(const Mortal* owner, const Callback& callback, std::string_view placement)
{
    // Without an owner the callback would be dropped when the ad ends.
    if (!owner)
        return false;
    EResultCode result = ShowRewarded(owner, callback, placement);
    // Only a missing ad is replaced; an ERROR, such as an ad already on the screen, ends the
    // attempt. For the placement "fire" the substitute goes out as "fire_i".
    if (result == EResultCode::NOT_LOADED)
        result = ShowInterForced(owner, callback, fmt::format("{}_i", placement));
    return result == EResultCode::OK;
}

bool AdsManager::ShowInterWithSubstitution(const Mortal* owner, const Callback& callback, std::string_view placement)
{
    if (!owner)
        return false;
    EResultCode result = ShowInter(owner, callback, placement);
    // An interstitial that is switched off or cooling down gets no substitute, because those
    // results differ from NOT_LOADED.
    if (result == EResultCode::NOT_LOADED)
        result = ShowRewarded(owner, callback, fmt::format("{}_r", placement));
    return result == EResultCode::OK;
}

bool AdsManager::CanShowBanner()
{
    return Exist() && SETTINGS->bCanShowBanner;
}

void AdsManager::ToggleBanner(bool bShow, BannerPosition newPosition)
{
    // An empty position hides the banner, which also happens when the settings forbid it.
    if (ExistsOrComplain())
        Instance()._connection->SetBanner(bShow && CanShowBanner() ? std::optional(newPosition) : std::nullopt);
}

bool AdsManager::IsGDPR()
{
    return Ready() && Container::Resolve<AdService>().RequiresConsent();
}

void AdsManager::ShowCMPFlow()
{
    if (!Ready())
        return;
    Container::Resolve<AdService>().ShowConsentForm([](const std::optional<AdError>& error) {
        if (error)
            Log::Error("[Brixmoor] {}", error->Message);
    });
}

void AdsManager::Awake()
{
    // The newcomer removes its whole object and returns before binding, so the first manager stays
    // in place.
    if (Exist()) {
        Object().Destroy();
        Log::Error("[Brixmoor] Two AdsManagers at the same time!");
        return;
    }
    // Bound before Initialize, which reads the cooldown through Exist and would get 0 from an
    // unbound manager.
    Container::Bind<AdsManager>(*this);
    Object().KeepAcrossScenes();
    _connection = &Object().Add<AdsConnection>();
    if (SETTINGS->bInitializeOnStart)
        Initialize();
}

void AdsManager::Initialize()
{
    // Dated one full cooldown before time zero, so that the first interstitial need not wait for
    // one.
    LastInterShown = -GetCooldownBetweenInters();
    _connection->RewardedFinished.Subscribe(*this, &AdsManager::OnRewardedFinished);
    _connection->InterstitialDismissed.Subscribe(*this, &AdsManager::OnInterstitialDismissed);
    _connection->DisplayFailed.Subscribe(*this, &AdsManager::OnDisplayFailed);
    _connection->RewardedLoaded.Subscribe(*this, [this] { OnNewRewardedLoaded.Raise(); });
    _connection->Initialize(*SERVICE_SETTINGS);
    bReady = true;
    OnAdsManagerInitialized.Raise();
}

bool AdsManager::IsCoolingDown() const
{
    // The last moment still counts: shown at 100 with a cooldown of 60, time 160 is cooling down
    // and 160.5 is not.
    return Time::Now() - LastInterShown <= GetCooldownBetweenInters();
}

AdsManager::EResultCode AdsManager::ShowIfLoaded(EAdType type, const Mortal* owner, Callback callback,
                                                 std::string_view placement)
{
    // The one on the screen would lose its owner's answer to the newcomer.
    if (CurrentAdInfo) {
        Log::Warning("[Brixmoor] An ad is already on the screen");
        return EResultCode::ERROR;
    }
    if (!_connection->IsReady(type))
        return EResultCode::NOT_LOADED;
    // A null owner leaves an empty Life, and CallBack then skips the callback.
    AdsInstigatorObj = owner ? owner->GetLife() : Life{};
    CallbackPending = std::move(callback);

    const AdInfo ad{std::string(placement), type};
    // The slot is taken before the events go out, so a listener that asks for another ad is
    // refused.
    CurrentAdInfo = ad;
    OnAdAvailable.Raise(ad);
    OnAdStarted.Raise(ad);
    _connection->Show(type, ad.Placement);
    return EResultCode::OK;
}

// The finished ad is taken out before its owner is told, who may well ask for the next one.

void AdsManager::OnRewardedFinished(bool isWatched)
{
    std::optional<AdInfo> ad = std::exchange(CurrentAdInfo, std::nullopt);
    if (!AdsInstigatorObj)
        Log::Error("[Brixmoor] Ads Instigator was destroyed or nulled");
    CallBack(isWatched);
    // With no ad in the slot there is nothing to report, and the cooldown is left alone.
    if (!ad)
        return;
    ad->Availability = isWatched ? "watched" : "canceled";
    OnAdShown.Raise(*ad);
    // A rewarded ad also delays the next interstitial, even when it was canceled.
    RestartInterstitialCooldown();
}

void AdsManager::OnInterstitialDismissed()
{
    const std::optional<AdInfo> ad = std::exchange(CurrentAdInfo, std::nullopt);
    CallBack(true);
    RestartInterstitialCooldown();
    if (ad)
        OnAdShown.Raise(*ad);
}

void AdsManager::OnDisplayFailed(EAdType type, const AdError& error)
{
    OnAdDisplayError.Raise(error, CurrentAdInfo.value_or(AdInfo{"unknown", type}));

    // A rewarded ad is worth another try only while a callback waits for its result; an
    // interstitial needs none.
    const bool isWanted = CurrentAdInfo && (type == EAdType::INTER || CallbackPending);
    if (isWanted && error.AllowsRetry() && _connection->IsReady(type)) {
        CurrentAdInfo->Availability = "waited";
        // A copy, so that Show below has its placement whatever the listeners do to the slot.
        const AdInfo ad = *CurrentAdInfo;
        OnAdAvailable.Raise(ad);
        _connection->Show(type, ad.Placement);
    } else if (type == EAdType::REWARDED) {
        // This comes back through OnRewardedFinished with false, which frees the slot and answers
        // the owner.
        _connection->CancelRewarded();
    } else {
        // A failed interstitial ends like a closed one: its owner hears true and the cooldown
        // restarts.
        OnInterstitialDismissed();
    }
}

void AdsManager::CallBack(bool isWatched)
{
    // Both are taken out before the call, so a callback that shows the next ad does not have its
    // new owner and callback wiped.
    const Life owner = std::exchange(AdsInstigatorObj, {});
    const Callback callback = std::exchange(CallbackPending, {});
    if (owner && callback)
        Faults::Contain([&] { callback(isWatched); });
}

void AdsManager::CheckConnection()
{
    if (!_connectivity)
        return;
    // The answer may come after the manager is gone, so the lambda holds a handle and tests it
    // before use.
    _connectivity->Check([self = Handle(this)](bool isOnline) {
        if (!isOnline)
            Log::Warning("[Brixmoor] Some problem with connection.");
        if (!self)
            return;
        self->bHasInternet = isOnline;
        if (std::optional<AdInfo>& ad = self->CurrentAdInfo) {
            ad->HasInternet = isOnline;
            ad->Availability = "not_available";
            // Listeners get a copy, which stays valid if one of them causes the slot to be
            // emptied.
            self->OnAdAvailable.Raise(AdInfo(*ad));
        }
    });
}
