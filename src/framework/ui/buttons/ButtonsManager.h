#pragma once

#include "engine/scene/Component.h"

class SimpleButton;

/// The gate that lets only chosen buttons react. Each scene has one, which opens the gate as the scene begins.
class ButtonsManager final : public Component {
public:
    static void LockAll();
    static void UnlockAll();

    /// Closes the gate to all but this button and those added before it.
    static void AddButton(SimpleButton& simpleButton);
    static bool ButtonIsAvailable(const SimpleButton& simpleButton);

private:
    void Awake() override;
};
