#pragma once

#include "framework/ui/base/Pressable.h"

/// Fires as it goes down, again and again while it is held, and once more with the click.
class HoldButton : public Pressable {
    Q_OBJECT
    QML_ELEMENT

public:
    CallbackList<> Actions;
    bool IgnorePress = false;

private:
    TEMPLATE_VALUE(qreal, callDelay, 0.2)

    void OnPointerDown(Vec2 point) override;
    void OnPointerUp(Vec2 /*point*/) override { StopAllRoutines(); }
    void OnPointerClick() override;
    Routine Repeat();
};
