#pragma once

#include "framework/ui/base/Widget.h"

/// Keeps itself on the part of the screen that no notch or system bar covers.
class SafeArea : public Widget {
    Q_OBJECT
    QML_ELEMENT

    void Awake() override;
    void Fit();
};
