/*
 * Steers a projectile in a straight line, frame by frame, at a target that may move or vanish, and
 * rejects every timed flight.
 */
#include "world/combat/LinerProjectile.h"

#include "engine/core/Time.h"

#include <stdexcept>

namespace {

constexpr float HIT_DISTANCE = 0.1F;

[[noreturn]] void RefuseDuration()
{
    throw std::logic_error("A straight shot cannot be given a duration");
}

} // namespace

void LinerProjectile::MoveSpeedBased(SceneObject& target, float speed, Callback onComplete)
{
    StartRoutine(Fly(&target, speed, std::move(onComplete)));
}

void LinerProjectile::MoveTimeBased(SceneObject&, float, Callback)
{
    RefuseDuration();
}

void LinerProjectile::MoveTimeBased(Vec3, float, Callback)
{
    RefuseDuration();
}

Routine LinerProjectile::Fly(Handle<SceneObject> target, float speed, Callback onComplete)
{
    // The target must exist when the flight starts, as its position is read before any test. A
    // projectile already within 0.1 of it skips the loop and reports at once.
    for (Vec3 end = target->Position(); glm::distance(Object().Position(), end) > HIT_DISTANCE;) {
        Object().SetRotation(LookRotation(end - Object().Position()));
        Object().SetPosition(MoveTowards(Object().Position(), end, speed * Time::Delta()));
        co_await EndOfFrame{};
        // The target can go during the wait, and `end` then keeps its last position.
        if (target)
            end = target->Position();
    }
    if (onComplete)
        onComplete();
}
