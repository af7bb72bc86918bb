#include "scenes/GameplayScene.h"

#include "app/SceneController.h"
#include "framework/ui/base/Canvas.h"
#include "framework/ui/buttons/ButtonsManager.h"
#include "session/setup/GameplayRules.h"

void BuildGameplayScene(SceneObject& scene)
{
    scene.Add<SceneController>(false);
    scene.Add<ButtonsManager>();
    InstallGameplayRules(scene);
    scene.CreateChild("Interface").Add<Canvas>("GameplayScreen");
}
