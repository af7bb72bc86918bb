/*
 * Starts developer mode from its settings, keeps its object across scenes with the mode's button
 * on it, and announces later switches.
 */
#include "devtools/mode/DevModController.h"

#include "app/DeveloperMode.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/base/Canvas.h"

namespace {

const Tuning<DevModSettings> SETTINGS(DevModSettings::NAME);

} // namespace

void DevModController::Awake()
{
    DeveloperMode::SetActive(SETTINGS->DevMod);
    if (!IsActive()) {
        // Leaves before Bind, so Instance() does not find a controller that is being destroyed.
        Object().Destroy();
        return;
    }
    Container::Bind<DevModController>(*this);
    Object().KeepAcrossScenes();
    Object().Add<Canvas>("DevModButton", CanvasLayer::DeveloperTools);
}

bool DevModController::IsActive()
{
    return DeveloperMode::IsActive();
}

void DevModController::SwitchDevMod()
{
    // Set before the callbacks run, so subscribers that ask IsActive see the new state.
    DeveloperMode::SetActive(!IsActive());
    (IsActive() ? Activated : Deactivated).Raise();
}

void DevModController::Reload()
{
    Scenes::Load(Scenes::ActiveName());
}
