/*
 * Brings the app up as a chain: Start initialises the locale, its callback starts the
 * notifications and a routine, and that routine waits for the ads before it loads the menu. The
 * static ad calls and the loading flag serve callers that hold no GameInstance.
 */
#include "app/GameInstance.h"

#include "app/Constants.h"
#include "app/TavrinStatics.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/text/Locale.h"
#include "services/ads/IntersCounter.h"
#include "services/notifications/GameNotificationsManager.h"

namespace {

constexpr const char* NOTIFICATION_CHANNEL = "stonevalecrowns";

struct GameInstanceSettings {
    float LongestAdsWait = 0; ///< In real seconds; then the menu opens without ads.
};
BOOST_DESCRIBE_STRUCT(GameInstanceSettings, (), (LongestAdsWait))

const Tuning<GameInstanceSettings> SETTINGS("scene/GameInstance");

EngineStatic<bool> isSwitchingScenes;

/// The pacing also starts for a service that is late: it only ever calls for an ad that has loaded.
void StartAdBreaks()
{
    // Without a counter there is no pacing to start, and the menu opens all the same.
    if (IntersCounter* counter = IntersCounter::Find())
        counter->Init(AdsManager::Instance());
}

} // namespace

GameInstance::GameInstance(Locale* locale, GameNotificationsManager* notificationsManager)
    : m_locale(locale), m_notificationsManager(notificationsManager)
{}

bool GameInstance::ShowRewardedWithSubstitution(const Mortal& a_go, const AdsManager::Callback& a_callback,
                                                std::string_view a_placement)
{
    // Before the instance exists the call fails without a message; after that, a refusal by
    // AdsManager also shows the pop-up.
    if (!Exist())
        return false;
    const bool isShown = AdsManager::ShowRewardedWithSubstitution(&a_go, a_callback, a_placement);
    if (!isShown)
        TavrinStatics::ShowPopUp(Tavrin::Constants::Locale::NO_ADS_AVAILABLE);
    return isShown;
}

bool GameInstance::TryShowInter(const Mortal& a_objectRef, AdsManager::Callback e_onAdDismissed,
                                std::string_view a_placement)
{
    return AdsManager::Exist() &&
           AdsManager::ShowInter(&a_objectRef, std::move(e_onAdDismissed), a_placement) == AdsManager::EResultCode::OK;
}

bool GameInstance::IsLoading()
{
    return *isSwitchingScenes;
}

void GameInstance::SetIsLoading(bool isLoading)
{
    *isSwitchingScenes = isLoading;
}

void GameInstance::Start()
{
    if (!IsTheInstance())
        return;
    // The rest of the start-up hangs on the locale's callback, so without a locale neither the
    // notifications nor the menu follow.
    if (!m_locale) {
        Log::Error("Locale is NULL");
        return;
    }
    m_locale->Init([self = Handle(this)](bool) { self->OnLocaleInit(); });
}

void GameInstance::OnLocaleInit()
{
    StartRoutine(OpenMenuOnceAdsAreReady());
    if (m_notificationsManager)
        m_notificationsManager->Initialize(NOTIFICATION_CHANNEL);
}

Routine GameInstance::OpenMenuOnceAdsAreReady()
{
    const double deadline = Time::RealNow() + SETTINGS->LongestAdsWait;
    // The condition comes after the wait, so at least one frame passes even if the ads are ready
    // or LongestAdsWait is 0.
    do {
        co_await NextFrame{};
    } while (!AdsManager::Ready() && Time::RealNow() < deadline);

    StartAdBreaks();
    Scenes::Load(Tavrin::Constants::Scene::Lobby);
}
