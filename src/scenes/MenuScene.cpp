/*
 * Fills the lobby scene, and initializes the menu only after the rate-us controller is bound and
 * the save paths are set up.
 */
#include "scenes/MenuScene.h"

#include "framework/ui/base/Canvas.h"
#include "framework/ui/buttons/ButtonsManager.h"
#include "interface/menu/MainMenu.h"
#include "interface/menu/ProjectionsController.h"
#include "interface/menu/TitleDiorama.h"
#include "interface/rateus/UIRateUs.h"
#include "services/settings/SavePathsSettings.h"

void BuildMenuScene(SceneObject& scene)
{
    scene.Add<ButtonsManager>();
    scene.Install<ProjectionsController>("Projections");
    scene.Install<TitleDiorama>("Title");
    auto& menu = scene.Add<Canvas>("MainMenu").Root<MainMenu>();
    // The lambda refers to the menu itself, not to this local name, so it outlives the function
    // but not the menu.
    auto& rateUs = scene.Add<RateUsController>([&menu] { return UIRateUs::Create(menu); });
    Container::Bind<RateUsController>(rateUs);

    SavePathsSettings::Init();
    menu.Initialize();
}
