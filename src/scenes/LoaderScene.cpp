#include "scenes/LoaderScene.h"

#include "app/GameInstance.h"
#include "app/SceneController.h"
#include "framework/text/Locale.h"
#include "services/sound/SoundManager.h"

void BuildLoaderScene(SceneObject& scene)
{
    scene.Add<SceneController>(true);
    if (GameInstance::Exist())
        return;
    scene.CreateChild("Sound Manager").Add<SoundManager>();

    SceneObject& root = scene.CreateChild("GameInstance");
    root.Add<GameInstance>(&root.Add<Locale>(), nullptr);
}
