/*
 * Runs one coroutine for the component, which after an initial delay calls TickRoutine and waits,
 * over and over, until its handle is stopped; a second start only logs an error.
 */
#include "metakit/quests/WithTickingCoroutine.h"

#include "engine/core/Log.h"

void WithTickingCoroutine::ToggleTickCoroutine(bool isWanted, float initialDelayInSec)
{
    if (!isWanted)
        TickCoroutineHandle.Stop();
    else if (IsTicking())
        Log::Error("Coroutine is already running!");
    else
        TickCoroutineHandle = StartRoutine(Tick({initialDelayInSec}, {TickDeltaTimeInSec}));
}

Routine WithTickingCoroutine::Tick(Seconds initialDelay, Seconds tickDelta)
{
    co_await initialDelay;
    while (true) {
        TickRoutine();
        co_await tickDelta;
    }
}
