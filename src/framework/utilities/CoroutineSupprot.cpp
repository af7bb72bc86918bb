/*
 * Keeps one running routine for each owner's address on a component that is created on first use.
 * Starting stops the owner's earlier routine first, and stopping removes the record as well.
 */
#include "framework/utilities/CoroutineSupprot.h"

namespace {

EngineStatic<Handle<CoroutineSupprot>> instance;

} // namespace

void CoroutineSupprot::StartSupportCoroutine(const void* owner, Routine routine)
{
    StopSupprotCoroutine(owner);
    const RoutineHandle started = Instance().StartRoutine(std::move(routine));
    Instance().ObjectsForHelp[owner] = started;
}

void CoroutineSupprot::StopSupprotCoroutine(const void* owner)
{
    // Taking the record out of the map first means that an owner without one is simply passed
    // over.
    if (const auto recorded = Instance().ObjectsForHelp.extract(owner))
        recorded.mapped().Stop();
}

CoroutineSupprot& CoroutineSupprot::Instance()
{
    if (!*instance)
        *instance = &SceneObject::Create("Coroutine Supprot").Add<CoroutineSupprot>();
    return **instance;
}
