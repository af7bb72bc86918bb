#include "engine/routines/Scheduler.h"

#include "engine/core/EngineStatic.h"
#include "engine/core/Faults.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace {

EngineStatic<std::vector<std::shared_ptr<RunningRoutine>>> started;

bool IsDue(const RunningRoutine& routine)
{
    // Frame times are floats, so sixty sixtieths fall just short of a second.
    constexpr double TOLERANCE = 1e-5;
    if (routine.Waits == RunningRoutine::Wait::EndOfFrame || Time::Frame() < routine.WakeFrame)
        return false;
    const double now = routine.Waits == RunningRoutine::Wait::GameTime ? Time::Now() : Time::RealNow();
    return now + TOLERANCE >= routine.WakeTime;
}

bool IsDueAtEndOfFrame(const RunningRoutine& routine)
{
    return routine.Waits == RunningRoutine::Wait::EndOfFrame && !routine.Condition;
}

bool HoldsAtEndOfFrame(RunningRoutine& routine)
{
    if (routine.Waits != RunningRoutine::Wait::EndOfFrame || !routine.Condition)
        return false;
    try {
        return routine.Condition();
    } catch (const std::exception&) {
        routine.Finish(std::current_exception());
        return false;
    }
}

/// Routines started on the way wait for the next pass.
void ResumeThose(auto isDue, size_t count = started->size())
{
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *(*started)[i];
        if (routine.IsRunning() && isDue(routine))
            routine.Innermost.resume();
    }
}

} // namespace

RoutineHandle Scheduler::Add(const Mortal& owner, Routine routine)
{
    const auto coroutine = routine.Release();
    started->push_back(std::make_shared<RunningRoutine>(RunningRoutine{owner.GetLife(), coroutine, coroutine}));
    coroutine.promise().Running = started->back().get();
    return RoutineHandle(started->back());
}

void Scheduler::Begin(const RoutineHandle& routine)
{
    if (routine.IsRunning())
        routine._routine.lock()->Outermost.resume();
}

void Scheduler::ResumeDue()
{
    ResumeThose(IsDue);
}

void Scheduler::ResumeAtEndOfFrame()
{
    // Conditions are tested last, so that they see what the frame's own end has done: a wait for a walk that ends
    // at the end of this frame is over in this frame too.
    const size_t count = started->size();
    ResumeThose(IsDueAtEndOfFrame, count);
    ResumeThose(HoldsAtEndOfFrame, count);
}

void Scheduler::FreeFinished()
{
    // Freeing a routine runs the destructors of its locals, which may start or stop others.
    std::vector<std::shared_ptr<RunningRoutine>> finished;
    std::erase_if(*started, [&finished](const auto& routine) {
        if (!routine->IsRunning())
            finished.push_back(routine);
        return !routine->IsRunning();
    });
    for (const auto& routine : finished)
        routine->Outermost.destroy();
}

void Scheduler::FreeAll()
{
    for (const auto& routine : *started)
        routine->IsOver = true;
    FreeFinished();
}
