#pragma once

#include "framework/singletons/AManager.h"
#include "services/ads/AdsManager.h"

class GameNotificationsManager;
class InterfaceRoot;
class Locale;

/// The app root. It brings up the texts, the notifications and the ads, opens the menu, and lasts for the whole run.
class GameInstance final : public AManager<GameInstance> {
public:
    GameInstance() = default;
    GameInstance(Locale* locale, GameNotificationsManager* notificationsManager);

    /// Tells the player when there is no ad. The callback learns whether it was watched, unless `a_go` is gone by then.
    static bool ShowRewardedWithSubstitution(const Mortal& a_go, const AdsManager::Callback& a_callback,
                                             std::string_view a_placement);
    static bool TryShowInter(const Mortal& a_objectRef, AdsManager::Callback e_onAdDismissed,
                             std::string_view a_placement);

    /// While the loading screen switches scenes.
    static bool IsLoading();
    static void SetIsLoading(bool isLoading);
    static void SetAfterLoading() { SetIsLoading(false); }

    /// That of the open scene; nothing in a scene that has none.
    InterfaceRoot* UI() const { return Container::Find<InterfaceRoot>(); }

private:
    bool DontDOnLoad() const override { return true; }
    void Start() override;
    void OnLocaleInit();
    static Routine OpenMenuOnceAdsAreReady();

    Handle<Locale> m_locale;
    Handle<GameNotificationsManager> m_notificationsManager;
};
