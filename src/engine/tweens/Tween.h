#pragma once

#include "engine/core/Handle.h"
#include "engine/tweens/Ease.h"

#include <functional>
#include <memory>

/// A running animation, set up by chaining. Dropping it stops nothing; it ends with its owner or its target.
class Tween {
public:
    struct State;

    Tween() = default;

    /// Calls `apply` every frame with the eased progress from 0 to 1. The ease is OutQuad unless set.
    static Tween Start(const Mortal& owner, const Mortal& target, float seconds, std::function<void(float)> apply);

    /// Stops every tween of the target where it is, without completing it.
    static void StopAll(const Mortal& target);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween InRealTime() const;
    Tween Looped() const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsRunning() const;
    void Stop() const;

private:
    friend class Engine;
    static void AdvanceAll();

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> _state;
};

/// A swing from 0 out to 1 and back to rest that dies away. Elasticity is how far it overshoots the other way.
float Punch(float progress, int vibrations, float elasticity);
