/*
 * Fills the gameplay scene: the scene and button controllers, the rules, the tutorial, the screen
 * on a child object of its own, and last the cheat panel.
 */
#include "scenes/GameplayScene.h"

#include "app/SceneController.h"
#include "devtools/cheats/CheatPanel.h"
#include "framework/ui/base/Canvas.h"
#include "framework/ui/buttons/ButtonsManager.h"
#include "interface/tutorial/TutorialController.h"
#include "session/setup/GameplayRules.h"

void BuildGameplayScene(SceneObject& scene)
{
    scene.Add<SceneController>(false);
    scene.Add<ButtonsManager>();
    InstallGameplayRules(scene);
    scene.Install<TutorialController>("Tutorial");
    scene.CreateChild("Interface").Add<Canvas>("GameplayScreen");
    CheatPanel::Install(scene);
}
