#pragma once

#include "framework/ui/base/Widget.h"

struct ScreenMapping;

/// A widget that hangs over a place in the world. It takes no presses.
class OverheadWidget : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Moves to where the camera now sees its place, and hides while that is off the screen.
    void Follow(const ScreenMapping& camera, float zoomScale);

protected:
    virtual Vec3 WorldPoint() const = 0;

    float _growth = 1; ///< From 0, hidden, to 1.
};
