/*
 * Passes a text ID to the open scene's interface, or drops it when there is no GameInstance or
 * interface.
 */
#pragma once

#include "app/GameInstance.h"
#include "app/InterfaceRoot.h"

class TavrinStatics {
public:
    static void ShowPopUp(const std::string& a_sid)
    {
        if (InterfaceRoot* ui = GameInstance::Exist() ? GameInstance::I().UI() : nullptr)
            ui->ShowPopupMessage(a_sid);
    }
};
