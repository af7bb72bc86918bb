/*
 * Drives a behaviour from BeginLife, which queues it for Start and calls Awake, to EndLife, which
 * disables it, calls OnDestroy and marks it dead. RefreshActivity alone decides when OnEnable and
 * OnDisable run. Update and LateUpdate reach only behaviours that asked for them, through shared
 * lists of handles. Routines and delayed calls are listed apart, so stopping one kind leaves the
 * other running.
 */
#include "engine/scene/Behaviour.h"

#include "engine/routines/Scheduler.h"

namespace {

using Behaviours = std::vector<Handle<Behaviour>>;

EngineStatic<Behaviours> newcomers;
EngineStatic<Behaviours> updated;
EngineStatic<Behaviours> lateUpdated;

Routine CallLater(float seconds, std::function<void()> callback)
{
    co_await Seconds{seconds};
    callback();
}

void StopAll(std::vector<RoutineHandle>& routines)
{
    for (const RoutineHandle& routine : std::exchange(routines, {}))
        routine.Stop();
}

/// The routine is listed before it first runs, so that it can be stopped from inside that run.
RoutineHandle StartListed(const Mortal& owner, Routine routine, std::vector<RoutineHandle>& list)
{
    std::erase_if(list, [](const RoutineHandle& listed) { return !listed.IsRunning(); });
    // A copy, because the first run may start more routines and so move the elements of the list.
    RoutineHandle handle = list.emplace_back(Scheduler::Add(owner, std::move(routine)));
    Scheduler::Begin(handle);
    return handle;
}

} // namespace

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    return StartListed(*this, std::move(routine), _routines);
}

void Behaviour::StopAllRoutines()
{
    StopAll(_routines);
}

RoutineHandle Behaviour::Invoke(float seconds, std::function<void()> callback)
{
    return StartListed(*this, CallLater(seconds, std::move(callback)), _invokes);
}

void Behaviour::CancelInvokes()
{
    StopAll(_invokes);
}

Tween Behaviour::Animate(float seconds, std::function<void(float)> apply)
{
    return Tween::Start(*this, *this, seconds, std::move(apply));
}

void Behaviour::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    RefreshActivity();
}

void Behaviour::EnableUpdate(bool isWanted)
{
    SetPerFrame(*updated, _update, isWanted);
}

void Behaviour::EnableLateUpdate(bool isWanted)
{
    SetPerFrame(*lateUpdated, _lateUpdate, isWanted);
}

void Behaviour::BeginLife()
{
    newcomers->emplace_back(this);
    // Set before Awake, so that SetEnabled called from inside Awake already takes effect.
    _isLiving = true;
    Awake();
    RefreshActivity();
}

void Behaviour::RefreshActivity()
{
    const bool isActive = _isLiving && _isEnabled && IsHostActive();
    // The new state is stored before the callback, so a nested refresh finds no change and does
    // not call it again.
    if (std::exchange(_isActiveAndEnabled, isActive) != isActive)
        Faults::Contain([&] { isActive ? OnEnable() : OnDisable(); });
}

void Behaviour::EndLife()
{
    // Clearing the flag first makes a second call do nothing, and makes RefreshActivity call
    // OnDisable on an active behaviour before OnDestroy.
    if (std::exchange(_isLiving, false)) {
        RefreshActivity();
        Faults::Contain([this] { OnDestroy(); });
        MarkDead();
    }
}

void Behaviour::StartNewcomers()
{
    // Behaviours created during Start land in the emptied list and are started by the next turn of
    // this loop.
    while (!newcomers->empty()) {
        for (const Handle<Behaviour>& newcomer : std::exchange(*newcomers, {})) {
            if (newcomer)
                Faults::Contain([&newcomer] { newcomer->Start(); });
        }
    }
}

void Behaviour::UpdateAll()
{
    RunPerFrame(*updated, &Behaviour::_update, &Behaviour::Update);
}

void Behaviour::LateUpdateAll()
{
    RunPerFrame(*lateUpdated, &Behaviour::_lateUpdate, &Behaviour::LateUpdate);
}

void Behaviour::RunPerFrame(Behaviours& listed, PerFrame Behaviour::*state, void (Behaviour::*callback)())
{
    // Callbacks may list more behaviours; the fixed count leaves those to the next pass.
    const size_t count = listed.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = listed[i];
        if (behaviour && (behaviour->*state).IsWanted && behaviour->_isActiveAndEnabled)
            Faults::Contain([&] { (behaviour->*callback)(); });
    }
    std::erase_if(listed, [state](Behaviour* behaviour) {
        // Assigns on purpose: a behaviour that gave up the callback leaves the list and is marked
        // unlisted, so it can be listed again.
        return !behaviour || !((behaviour->*state).IsListed = (behaviour->*state).IsWanted);
    });
}

void Behaviour::SetPerFrame(Behaviours& listed, PerFrame& state, bool isWanted)
{
    state.IsWanted = isWanted;
    // Switching off leaves the entry until RunPerFrame removes it, so switching on again before
    // that adds no second one.
    if (isWanted && !std::exchange(state.IsListed, true))
        listed.emplace_back(this);
}
