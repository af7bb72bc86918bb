#pragma once

#include "framework/ui/base/Pressable.h"

/// Fires when the right mouse button is let go. Other presses pass through it.
class RightClickButton : public Pressable {
    Q_OBJECT
    QML_ELEMENT

public:
    CallbackList<> Actions;

private:
    void Awake() override { setAcceptedMouseButtons(Qt::RightButton); }
    void OnPointerUp(Vec2 /*point*/) override { Actions.Raise(); }
};
