#include "engine/physics/Collider.h"

#include <limits>
#include <numbers>

namespace {

/// The stretch of a ray that lies between every pair of parallel faces so far.
struct Stretch {
    float Enter = 0;
    float Leave = std::numeric_limits<float>::max();

    void Clip(const Ray& ray, Vec3 normal, float thickness)
    {
        const float start = glm::dot(ray.Origin, normal);
        const float speed = glm::dot(ray.Direction, normal);
        if (speed == 0) {
            if (std::abs(start) > thickness / 2)
                Leave = -1;
            return;
        }
        const float toMiddle = -start / speed;
        const float toFace = std::abs(thickness / 2 / speed);
        Enter = std::max(Enter, toMiddle - toFace);
        Leave = std::min(Leave, toMiddle + toFace);
    }
};

} // namespace

Collider* Collider::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask)
{
    Collider* nearest = nullptr;
    for (Collider* collider : Active()) {
        if ((layerMask >> collider->Object().Layer() & 1) == 0)
            continue;
        if (const std::optional<float> distance = collider->DistanceAlong(ray); distance && *distance < maxDistance) {
            nearest = collider;
            maxDistance = *distance;
        }
    }
    return nearest;
}

void Collider::SetBounds(Vec3 centre, Vec3 size)
{
    _centre = centre;
    _size = size;
}

std::optional<float> Collider::DistanceAlong(const Ray& ray) const
{
    constexpr float SIN_60 = std::numbers::sqrt3_v<float> / 2;
    const Ray local{ray.Origin - Centre(), ray.Direction};
    // A tap is cast through every hex and unit of the map, and nearly all lie well off its line: a line that misses
    // the ball around the solid misses the solid. The ball is taken a little larger, so that rounding never drops a
    // line that only grazes a corner.
    const Vec3 off = local.Origin - local.Direction * glm::dot(local.Origin, local.Direction);
    const float offSquared = glm::dot(off, off);
    const Vec3 half = _size / 2.0F;
    const float acrossSquared = _shape == Shape::Box ? half.x * half.x + half.z * half.z : _size.x * _size.x / 3;
    if (offSquared > 1.001F * (acrossSquared + half.y * half.y))
        return std::nullopt;
    Stretch inside;
    inside.Clip(local, {1, 0, 0}, _size.x);
    inside.Clip(local, UP, _size.y);
    if (_shape == Shape::Box) {
        inside.Clip(local, {0, 0, 1}, _size.z);
    } else {
        inside.Clip(local, {0.5F, 0, SIN_60}, _size.x);
        inside.Clip(local, {0.5F, 0, -SIN_60}, _size.x);
    }
    return inside.Enter <= inside.Leave ? std::optional(inside.Enter) : std::nullopt;
}
