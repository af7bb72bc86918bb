/*
 * Moves a projectile by a routine that blends from start to end and adds a lift read from the
 * curve. Both timed overloads start that routine; only the one given an object keeps correcting
 * the end as the object moves.
 */
#include "world/combat/BallisticProjectile.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

/// How far along its arc a projectile points.
constexpr float LOOK_AHEAD = 0.2F;

} // namespace

void BallisticProjectile::MoveSpeedBased(SceneObject&, float, Callback)
{
    Log::Error("Ballistic Projectile can't be speed based");
}

void BallisticProjectile::MoveTimeBased(SceneObject& target, float duration, Callback onComplete)
{
    Charge();
    StartRoutine(Fly(target.Position(), &target, duration, std::move(onComplete)));
}

void BallisticProjectile::MoveTimeBased(Vec3 target, float duration, Callback onComplete)
{
    StartRoutine(Fly(target, nullptr, duration, std::move(onComplete)));
}

Routine BallisticProjectile::Fly(Vec3 end, Handle<SceneObject> followed, float duration, Callback onComplete)
{
    const Vec3 start = Object().Position();
    const auto lift = [this](float progress) { return UP * _curve.Evaluate(progress) * _curveMultiplier; };
    for (float progress = 0; progress <= 1;) {
        // A duration of 0 adds 2, which passes 1 at once, so the flight takes a single step.
        progress += duration > 0 ? Time::Delta() / duration : 2;
        // Once the target is gone, the flight goes on to its last known position.
        if (followed)
            end = followed->Position();
        const float ahead = progress + LOOK_AHEAD;
        Object().SetRotation(LookRotation(glm::mix(start, end, ahead) + lift(ahead) - Object().Position()));
        // The last step can overshoot 1, and clamping it lands the projectile on the end point.
        Object().SetPosition(glm::mix(start, end, Clamp01(progress)) + lift(Clamp01(progress)));
        Charge();
        co_await EndOfFrame{};
    }
    if (onComplete)
        Faults::Contain(onComplete);
    OnComplete.Raise();
}
