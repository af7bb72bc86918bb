/*
 * Finds overlapping circles by testing a trigger against the active colliders in its late update.
 * What it meets is compared with what it met the time before, and only newcomers are announced.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<Handle<Collider2D>>& colliders, const Collider2D* collider)
{
    return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
}

} // namespace

Collider2D::Box Collider2D::Bounds() const
{
    return {Centre() - WorldRadius(), Centre() + WorldRadius()};
}

void Collider2D::IgnoreCollision(Collider2D& one, Collider2D& other)
{
    one._ignored.emplace_back(&other);
    // Noted on both sides, because `Meets` consults only its own list.
    other._ignored.emplace_back(&one);
}

void Collider2D::OnDisable()
{
    Listed::OnDisable();
    _inside.clear();
}

void Collider2D::LateUpdate()
{
    const std::vector<Handle<Collider2D>> before = std::exchange(_inside, {});
    std::vector<Handle<Collider2D>> newcomers;
    for (Collider2D* other : Active()) {
        if (!Meets(*other))
            continue;
        _inside.emplace_back(other);
        if (!Holds(before, other))
            newcomers.emplace_back(other);
    }
    // Callbacks wait until the walk over the active colliders is done, so they cannot disturb it.
    // A handle that reads as null by its turn is skipped.
    for (Collider2D* newcomer : newcomers) {
        if (newcomer)
            TriggerEntered.Raise(*newcomer);
    }
}

float Collider2D::WorldRadius() const
{
    const Mat4& world = Object().WorldMatrix();
    // The larger scale wins: a radius of 2 scaled by 3 and 1 becomes 6.
    return _radius * std::max(glm::length(world[0]), glm::length(world[1]));
}

bool Collider2D::Meets(const Collider2D& other) const
{
    return &other.Object() != &Object() && !Holds(_ignored, &other) &&
           glm::distance(Centre(), other.Centre()) < WorldRadius() + other.WorldRadius();
}
