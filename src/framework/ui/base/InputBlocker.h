#pragma once

#include "framework/ui/base/Pressable.h"

/// Takes the presses meant for whatever lies behind it.
class InputBlocker : public Pressable {
    Q_OBJECT
    QML_ELEMENT

    /// It fills the screen, so the wheel and pinches must not reach the world either. Set once, by the template.
    TEMPLATE_VALUE(bool, coversWorld, false)

    void OnEnable() override;
    void OnDisable() override;
};
