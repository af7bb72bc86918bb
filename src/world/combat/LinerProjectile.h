#pragma once

#include "world/combat/Projectile.h"

/// Flies straight at a fixed speed. It cannot be given a duration.
class LinerProjectile final : public Projectile {
public:
    void MoveSpeedBased(SceneObject& target, float speed, Callback onComplete) override;
    void MoveTimeBased(SceneObject& target, float duration, Callback onComplete) override;
    void MoveTimeBased(Vec3 target, float duration, Callback onComplete) override;

private:
    Routine Fly(Handle<SceneObject> target, float speed, Callback onComplete);
};
