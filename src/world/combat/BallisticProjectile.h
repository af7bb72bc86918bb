/*
 * Declares a projectile whose caller sets the flight time, while the curve and multiplier given at
 * construction shape the arc.
 */
#pragma once

#include "engine/maths/Curve.h"
#include "world/combat/Projectile.h"

/// Flies on an arc in a fixed time.
class BallisticProjectile final : public Projectile {
public:
    BallisticProjectile(Curve curve, float curveMultiplier)
        : _curve(std::move(curve)), _curveMultiplier(curveMultiplier)
    {}

    void MoveSpeedBased(SceneObject& target, float speed, Callback onComplete) override;
    void MoveTimeBased(SceneObject& target, float duration, Callback onComplete) override;
    void MoveTimeBased(Vec3 target, float duration, Callback onComplete) override;

private:
    // With `followed` set, `end` is only the starting value and is refreshed on each step.
    Routine Fly(Vec3 end, Handle<SceneObject> followed, float duration, Callback onComplete);

    // Lift above the straight path by flight progress, before the multiplier.
    Curve _curve;
    float _curveMultiplier;
};
