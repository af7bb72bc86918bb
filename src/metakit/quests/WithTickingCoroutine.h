#pragma once

#include "engine/scene/Component.h"

/// A component with a repeating tick, in game time.
class WithTickingCoroutine : public Component {
public:
    float TickDeltaTimeInSec = 1; ///< Read when the ticking starts.

    /// The first tick comes in the next frame at the earliest.
    void ToggleTickCoroutine(bool isWanted, float initialDelayInSec = 0);
    bool IsTicking() const { return TickCoroutineHandle.IsRunning(); }

protected:
    virtual void TickRoutine() {}

private:
    Routine Tick(Seconds initialDelay, Seconds tickDelta);

    RoutineHandle TickCoroutineHandle;
};
