/*
 * Sets up the services and the app root, each on a child object of its own. The platform services
 * go in ahead of the managers that stand on them, and GameInstance comes last.
 */
#include "scenes/LoaderScene.h"

#include "app/GameInstance.h"
#include "app/IntersCounter_Hex.h"
#include "app/SceneController.h"
#include "framework/text/Locale.h"
#include "framework/ui/base/Canvas.h"
#include "platform/services/DesktopRequests.h"
#include "platform/services/HouseAdService.h"
#include "platform/services/LocalEventLog.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/NetworkConnectivity.h"
#include "platform/services/StorePageReview.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/social/SocialInit.h"
#include "services/sound/SoundManager.h"

namespace {

/// What stands behind the services. A build for a store puts that store's own here.
void AddPlatformServices(SceneObject& platform)
{
    // The one call covers every platform service, since all of them sit on this object.
    platform.KeepAcrossScenes();
    platform.Add<Canvas>("AdScreen", CanvasLayer::Ads);
    platform.Add<HouseAdService>();
    platform.Add<NetworkConnectivity>();
    platform.Add<LocalEventLog>();
    platform.Add<LocalNotificationService>();
    platform.Add<StorePageReview>();
    platform.Add<DesktopRequests>();
}

} // namespace

void BuildLoaderScene(SceneObject& scene)
{
    scene.Add<SceneController>(true);
    // On a return to this scene the app root is already there, so only the scene controller is
    // added and no service is doubled.
    if (GameInstance::Exist())
        return;
    AddPlatformServices(scene.CreateChild("Platform"));
    scene.CreateChild("Sound Manager").Add<SoundManager>();
    scene.CreateChild("Analytics").Add<AnalyticsManager>();
    scene.CreateChild("Social").Add<SocialInit>();

    SceneObject& ads = scene.CreateChild("AdsManager");
    ads.Add<AdsManager>();
    // It shares the manager's object because IntersCounter::Find looks for a counter there.
    ads.Add<IntersCounter_Hex>();

    SceneObject& root = scene.CreateChild("GameInstance");
    auto& locale = root.Add<Locale>();
    root.Add<GameInstance>(&locale, &root.Add<GameNotificationsManager>());
}
