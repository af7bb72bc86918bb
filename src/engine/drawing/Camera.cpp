/*
 * Converts between world and screen. Screen points have y pointing down, so both directions flip
 * it.
 */
#include "engine/drawing/Camera.h"

#include "engine/input/Input.h"

#include <glm/gtc/matrix_transform.hpp>

Mat4 Camera::View() const
{
    const Vec3 position = Object().Position();
    return glm::lookAt(position, position + Forward(), Up());
}

Mat4 Camera::Projection() const
{
    const Vec2 screen = Input::Get().ScreenSize;
    const float aspect = screen.x / screen.y;
    if (!IsOrthographic)
        return glm::perspective(glm::radians(FieldOfView), aspect, Near, Far);
    // OrthographicSize is half the height of the view: 5 on a 1920 by 1080 screen shows 10 units
    // of height and about 17.8 of width.
    const Vec2 half = Vec2{aspect, 1} * OrthographicSize;
    return glm::ortho(-half.x, half.x, -half.y, half.y, Near, Far);
}

Vec2 ScreenMapping::ToScreen(Vec3 point) const
{
    const glm::vec4 clip = Projection * (View * glm::vec4(point, 1));
    // Dividing by w gives -1 to 1 across the view, which is then moved to 0 to 1 and scaled to the
    // screen.
    return (Vec2{clip.x, -clip.y} / clip.w + 1.0F) / 2.0F * ScreenSize;
}

ScreenMapping Camera::Mapping() const
{
    return {View(), Projection(), Input::Get().ScreenSize};
}

Ray Camera::ScreenToRay(Vec2 point) const
{
    const Vec2 screen = Input::Get().ScreenSize;
    // Both axes are divided by half the height, as the field of view is vertical. On 1920 by 1080,
    // the middle of the right edge becomes (1.78, 0).
    const Vec2 fromCentre = (point - screen / 2.0F) / (screen.y / 2);
    const Vec3 across = Right() * fromCentre.x - Up() * fromCentre.y;
    // Orthographic rays are parallel and differ in origin; perspective rays share the origin and
    // differ in direction.
    if (IsOrthographic)
        return {Object().Position() + across * OrthographicSize, Forward()};
    return {Object().Position(), glm::normalize(Forward() + across * std::tan(glm::radians(FieldOfView) / 2))};
}
