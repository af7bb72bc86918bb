#include "interface/overhead/OverheadWidget.h"

#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"

void OverheadWidget::Follow(const Camera& camera, float zoomScale)
{
    constexpr float MARGIN = 80;
    const Vec2 point = _growth > 0 ? camera.WorldToScreen(WorldPoint()) : Vec2{-MARGIN};
    const Vec2 limit = Input::Get().ScreenSize + MARGIN;
    const bool isInView = point.x > -MARGIN && point.y > -MARGIN && point.x < limit.x && point.y < limit.y;
    if (isInView != isVisible())
        setVisible(isInView);
    if (!isInView)
        return;
    setPosition(ToQt(point));
    setScale(_growth * zoomScale);
}
