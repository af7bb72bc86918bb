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
