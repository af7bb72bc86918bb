#pragma once

#include "framework/ui/base/Pressable.h"

/// An area that tells of clicks, without a button's look, sound or gate.
class ClickListener : public Pressable {
    Q_OBJECT
    QML_ELEMENT

public:
    CallbackList<> EventOnClick;

private:
    void OnPointerClick() override { EventOnClick.Raise(); }
};
