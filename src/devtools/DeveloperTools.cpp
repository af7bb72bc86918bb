/*
 * Creates the scene objects behind developer mode; DevModController is added in either case, the
 * overlays only when forced.
 */
#include "devtools/DeveloperTools.h"

#include "devtools/mode/DevModController.h"
#include "devtools/overlays/ScreenshotTaker.h"
#include "engine/assets/Assets.h"
#include "framework/ui/base/Canvas.h"

void InstallDeveloperTools(bool isForced)
{
    if (isForced) {
        // Set before DevModController is created, so that the switch is already on when it starts.
        Assets::Load<DevModSettings>(DevModSettings::NAME).DevMod = true;
        SceneObject& overlays = SceneObject::Create("Overlays");
        overlays.KeepAcrossScenes();
        overlays.Add<Canvas>("DeveloperOverlays", CanvasLayer::Overlay);
        overlays.Add<ScreenshotTaker>();
    }
    SceneObject::Create("Developer mode").Add<DevModController>();
}
