#include "interface/overhead/OverheadWidget.h"

#include "engine/drawing/Camera.h"

void OverheadWidget::Follow(const ScreenMapping& camera, float zoomScale)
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
}
