#pragma once

#include "framework/ui/base/Widget.h"

class InterfaceCover;
struct ScreenMapping;

/// A widget that hangs over a place in the world. It takes no presses.
class OverheadWidget : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Moves to where the camera now sees its place, and hides while that is off the screen, or while the interface
    /// covers any of it.
    void Follow(const ScreenMapping& camera, float zoomScale, InterfaceCover& cover);

protected:
    virtual Vec3 WorldPoint() const = 0;

    float _growth = 1; ///< From 0, hidden, to 1.

private:
    QRectF AreaInLayer();

    /// From 0, under the interface, to 1, clear of it.
    TEMPLATE_VALUE(qreal, uncovered, 1)
};
