/*
 * Records what a routine waits for and when it may wake, and marks it as over; the scheduler acts
 * on that state later.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Faults.h"
#include "engine/core/Time.h"

void RunningRoutine::WaitFor(Seconds wait)
{
    Waits = Wait::GameTime;
    WakeTime = Time::Now() + wait.Value;
    // Makes even a wait of zero seconds last until the next frame.
    WakeFrame = Time::Frame() + 1;
}

void RunningRoutine::WaitFor(RealSeconds wait)
{
    Waits = Wait::RealTime;
    WakeTime = Time::RealNow() + wait.Value;
    WakeFrame = Time::Frame() + 1;
}

void RunningRoutine::WaitFor(NextFrame)
{
    WaitFor(Seconds{0});
}

void RunningRoutine::WaitFor(EndOfFrame)
{
    // The empty condition tells the scheduler that this is a plain wait.
    WaitFor(Until{});
}

void RunningRoutine::WaitFor(Until wait)
{
    Waits = Wait::EndOfFrame;
    Condition = std::move(wait.Condition);
}

void RunningRoutine::Finish(const std::exception_ptr& error)
{
    IsOver = true;
    if (error)
        Faults::Contain([&error] { std::rethrow_exception(error); });
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const
{
    // Only sets the flag; Scheduler::FreeFinished destroys the coroutine later.
    if (const auto routine = _routine.lock())
        routine->IsOver = true;
}
