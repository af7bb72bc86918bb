#pragma once

#include "engine/scene/Component.h"

#include <functional>

/// Something thrown or shot, which reports its arrival. The callback of a flight may be empty.
class Projectile : public Component {
public:
    using Callback = std::function<void()>;

    CallbackList<> OnComplete;
    CallbackList<> Charged;
    bool IsCharged() const { return _isCharged; }

    /// These two follow their target. If it goes, they fly on to where it was last.
    virtual void MoveSpeedBased(SceneObject& target, float speed, Callback onComplete) = 0;
    virtual void MoveTimeBased(SceneObject& target, float duration, Callback onComplete) = 0;

    /// From where the projectile is now to a fixed point.
    virtual void MoveTimeBased(Vec3 target, float duration, Callback onComplete) = 0;

    void Kill() { Object().DestroyImmediate(); }

protected:
    /// Raises Charged, the first time only.
    void Charge()
    {
        if (!std::exchange(_isCharged, true))
            Charged.Raise();
    }

private:
    bool _isCharged = false;
};
