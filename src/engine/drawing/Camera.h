#pragma once

#include "engine/scene/Listed.h"

/// How one camera maps the world onto the screen, taken once for many points in the same frame.
struct ScreenMapping {
    Mat4 View;
    Mat4 Projection;
    Vec2 ScreenSize;

    Vec2 ToScreen(Vec3 point) const;
};

/// Looks along its object's +Z. Euler({50, 180, 0}) looks down towards the world's -Z, with +X to the right.
class Camera final : public Listed<Camera> {
public:
    static constexpr Color USUAL_BACKGROUND{0.20F, 0.30F, 0.46F};

    bool IsOrthographic = true;
    float OrthographicSize = 5; ///< Half of the height in view.
    float FieldOfView = 40;     ///< Vertical, in degrees.
    float Near = 0.3F;
    float Far = 120;
    Color Background = USUAL_BACKGROUND; ///< The backdrop is a pool of light in this colour.

    /// The camera that draws the screen, if any.
    static Camera* Main() { return Active().empty() ? nullptr : Active().back(); }

    Vec3 Forward() const { return Object().Rotation() * Vec3{0, 0, 1}; }
    Vec3 Up() const { return Object().Rotation() * UP; }
    Vec3 Right() const { return glm::cross(Forward(), Up()); }

    Mat4 View() const;
    Mat4 Projection() const;
    ScreenMapping Mapping() const;
    Vec2 WorldToScreen(Vec3 point) const { return Mapping().ToScreen(point); }
    Ray ScreenToRay(Vec2 point) const;
};
