/*
 * Each enabling schedules one removal and disabling cancels it, so an object hidden early is not
 * removed by an old timer.
 */
#include "framework/behaviours/DestroyOrDisableAfterPlay.h"

#include "engine/drawing/ParticleSystem.h"
#include "framework/utilities/ExtensionMethods.h"

DestroyOrDisableAfterPlay::DestroyOrDisableAfterPlay(ParticleSystem* particles, bool destroy, float delay)
    : PS(particles), bDestroy(destroy), Delay(delay)
{}

void DestroyOrDisableAfterPlay::OnEnable()
{
    // Duration 3 at SimulationSpeed 2 with Delay 0.5 gives 2; the delay is not scaled by the
    // speed.
    if (PS)
        Invoke(PS->Duration / PS->SimulationSpeed + Delay, [this] { Remove(); });
}

void DestroyOrDisableAfterPlay::Remove() const
{
    if (bDestroy)
        ExtensionMethods::CustomDestroy(&Object());
    else
        Object().SetActive(false);
}
