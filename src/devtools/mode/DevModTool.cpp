/*
 * Follows developer mode by taking its state on waking and then listening to the controller.
 */
#include "devtools/mode/DevModTool.h"

#include "devtools/mode/DevModController.h"

void DevModTool::Awake()
{
    setVisible(DevModController::IsActive());
    // Without a controller there are no switches to listen to, so the first setting stands.
    if (DevModController* controller = DevModController::Instance()) {
        controller->Activated.Subscribe(*this, [this] { setVisible(true); });
        controller->Deactivated.Subscribe(*this, [this] { setVisible(false); });
    }
}
