#include "scenes/TreeEditorScene.h"

#include "framework/text/Locale.h"
#include "framework/ui/base/Canvas.h"
#include "services/sound/SoundManager.h"

void BuildTreeEditorScene(SceneObject& scene)
{
    scene.CreateChild("Sound Manager").Add<SoundManager>();

    // The nodes are drawn with their names, so the texts come first.
    scene.Add<Locale>().Init(
        [&scene](bool) { scene.CreateChild("Editor").Add<Canvas>("TechnologyTreeCreationManager"); });
}
