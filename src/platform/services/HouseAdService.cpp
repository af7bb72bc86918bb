/*
 * Plays the part of an ad service with ads taken from the game's own settings. Initialize and Load
 * answer through events after a configured delay, Show opens a card whose closing raises the
 * reward and closed events, and banners go straight to the screen. Cards and banners share one
 * rotation through the list, whose position is saved only while consent allows it.
 */
#include "platform/services/HouseAdService.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Preferences.h"

namespace {

const Tuning<HouseAdSettings> SETTINGS(HouseAdSettings::NAME);

constexpr const char* CONSENT_KEY = "AdsConsent";
constexpr const char* NEXT_AD_KEY = "NextAd";

} // namespace

void HouseAdService::Initialize(const std::string& /*key*/)
{
    _nextAd = static_cast<std::size_t>(Preferences::GetInt(NEXT_AD_KEY));
    StartRoutine(AnswerLater(SETTINGS->AnswerSeconds, [this] { Initialized.Raise(); }));
}

void HouseAdService::Load(EAdType type, const std::string& /*unitId*/)
{
    StartRoutine(AnswerLater(SETTINGS->AnswerSeconds, [this, type] {
        if (SETTINGS->Ads.empty()) {
            LoadFailed.Raise(type);
            return;
        }
        _loaded.insert(type);
        Loaded.Raise(type);
    }));
}

void HouseAdService::Show(EAdType type, const std::string& /*placement*/)
{
    // Checked before the pending failure, which is thus kept for a later call.
    if (_isShowing) {
        Fail(type, AdError::ALREADY_SHOWING);
    } else if (_nextFailure) {
        // The exchange clears the failure, so it hits one call and the next can succeed.
        Fail(type, *std::exchange(_nextFailure, std::nullopt));
    } else {
        _isShowing = true;
        _loaded.erase(type);
        const int seconds = type == EAdType::REWARDED ? SETTINGS->RewardedSeconds : SETTINGS->InterstitialSeconds;
        _screen->ShowCard(TakeNextAd(), type, seconds, [this, type](bool isWatched) { OnCardClosed(type, isWatched); });
    }
}

void HouseAdService::ShowBanner(BannerPosition position)
{
    if (!SETTINGS->Ads.empty())
        _screen->ShowBanner(TakeNextAd(), position, _bannerBackground);
}

bool HouseAdService::RequiresConsent() const
{
    return std::ranges::any_of(SETTINGS->ConsentCountries, [](const std::string& country) {
        // With "AT" in the list, "de_AT" matches and "de_DE" does not.
        return Application::Get().SystemLanguage.ends_with("_" + country);
    });
}

void HouseAdService::ShowConsentForm(std::function<void(std::optional<AdError>)> onClosed)
{
    _screen->AskConsent(MayRemember(), [this, onClosed = std::move(onClosed)](std::optional<bool> answer) {
        // Closing the form without an answer keeps the earlier choice; the saved position is then
        // dropped unless that choice was yes.
        if (answer)
            Preferences::SetInt(CONSENT_KEY, *answer ? 1 : 0);
        if (!MayRemember())
            Preferences::DeleteKey(NEXT_AD_KEY);
        onClosed(std::nullopt);
    });
}

void HouseAdService::Awake()
{
    Container::Bind<AdService>(*this);
    Container::Bind<HouseAdService>(*this);
}

Routine HouseAdService::AnswerLater(float realSeconds, std::function<void()> answer)
{
    co_await RealSeconds{realSeconds};
    answer();
}

void HouseAdService::Fail(EAdType type, int code)
{
    StartRoutine(AnswerLater(0, [this, type, code] {
        DisplayFailed.Raise(type, {code, "The ad could not be shown"});
    }));
}

void HouseAdService::OnCardClosed(EAdType type, bool isWatched)
{
    if (type == EAdType::REWARDED && isWatched)
        RewardEarned.Raise();
    // Cleared before Closed is raised, so a listener can show the next ad at once. The reward
    // comes before both.
    _isShowing = false;
    Closed.Raise(type);
}

const HouseAd& HouseAdService::TakeNextAd()
{
    // The modulo wraps the position and copes with a list that has become shorter: with 3 ads,
    // position 3 gives index 0 and leaves 1.
    const std::size_t index = _nextAd % SETTINGS->Ads.size();
    _nextAd = index + 1;
    if (MayRemember())
        Preferences::SetInt(NEXT_AD_KEY, static_cast<int>(_nextAd));
    return SETTINGS->Ads[index];
}

bool HouseAdService::MayRemember() const
{
    return !RequiresConsent() || Preferences::GetInt(CONSENT_KEY) == 1;
}
