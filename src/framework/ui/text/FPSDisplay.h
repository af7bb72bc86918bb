#pragma once

#include "framework/ui/text/Label.h"

/// Writes the frame rate on a label, in a colour that says how good it is.
class FPSDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

    TEMPLATE_PART(Label, textLabel)
    TEMPLATE_VALUE(float, measureInterval, 0.5F)

    void Awake() override { EnableUpdate(); }
    void Update() override;

    float ElapsedTime = 0;
    int FramesCount = 0;
};
