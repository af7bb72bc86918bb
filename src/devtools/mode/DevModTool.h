#pragma once

#include "framework/ui/base/Widget.h"

/// Holds what is only there in developer mode.
class DevModTool : public Widget {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};
