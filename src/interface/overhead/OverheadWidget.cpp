#include "interface/overhead/OverheadWidget.h"

#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "interface/overhead/InterfaceCover.h"

namespace {

constexpr float FADE_IN_SECONDS = 0.2F;

} // namespace

/// As the layer sees the widget, which it only moves and scales: a shortcut past Qt's general mapping, which walks
/// up to the window and back for every widget in every frame.
QRectF OverheadWidget::AreaInLayer()
{
    const QRectF own = childrenRect();
    const QPointF origin = transformOriginPoint();
    const qreal scale = this->scale();
    return {position() + origin + (own.topLeft() - origin) * scale, own.size() * scale};
}

void OverheadWidget::Follow(const ScreenMapping& camera, float zoomScale, InterfaceCover& cover)
{
    constexpr float MARGIN = 80;
    const Vec2 point = _growth > 0 ? camera.ToScreen(WorldPoint()) : Vec2{-MARGIN};
    const Vec2 limit = camera.ScreenSize + MARGIN;
    const bool isInView = point.x > -MARGIN && point.y > -MARGIN && point.x < limit.x && point.y < limit.y;
    if (isInView != isVisible())
        setVisible(isInView);
    if (!isInView)
        return;
    setPosition(ToQt(point));
    setScale(_growth * zoomScale);

    const bool isCovered = cover.Touches(AreaInLayer());
    // Gone at the first touch, so that nothing is seen half under a panel; back gently once clear.
    _uncovered =
        isCovered ? 0.0F : MoveTowards(static_cast<float>(*_uncovered), 1, Time::RealDelta() / FADE_IN_SECONDS);
}
