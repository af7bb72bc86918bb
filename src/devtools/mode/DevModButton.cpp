/*
 * Connects the tab and its buttons to developer mode: unfolding the controls, switching the mode,
 * hiding the tab and removing the last session.
 */
#include "devtools/mode/DevModButton.h"

#include "app/GameInstance.h"
#include "devtools/mode/DevModController.h"
#include "engine/scene/Scenes.h"
#include "interface/loading/LoadingScreen.h"
#include "session/save/SaveManager.h"

void DevModButton::Awake()
{
    _tab->Clicked.Subscribe(*this, [this] { _isOpen = !_isOpen; });
    _switchButton->Clicked.Subscribe(*this, &DevModButton::Switch);
    _hideButton->Clicked.Subscribe(*this, &DevModButton::Hide);
    _removeSavesButton->Clicked.Subscribe(*this, &DevModButton::RemoveSaves);
}

void DevModButton::Switch()
{
    DevModController::Instance()->SwitchDevMod();
    // Read back from the controller, so the display follows the actual mode.
    _isOn = DevModController::IsActive();
}

void DevModButton::Hide()
{
    // Turns the mode off first, since the button that could do so disappears with the tab.
    if (DevModController::IsActive())
        Switch();
    setVisible(false);
}

void DevModButton::RemoveSaves()
{
    // The loading screen is in the middle of a scene switch of its own.
    if (GameInstance::IsLoading())
        return;
    SaveManager::RemoveLastSession();
    Scenes::Load(LoadingScreen::MENU_SCENE);
}
