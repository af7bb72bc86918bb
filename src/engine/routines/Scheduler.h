#pragma once

#include "engine/routines/Routine.h"

/// Resumes routines when they are due, in the order in which they were started.
class Scheduler {
public:
    /// Takes the routine over. It ends with its owner.
    static RoutineHandle Add(const Mortal& owner, Routine routine);

    /// Runs a routine that has just been added up to its first wait.
    static void Begin(const RoutineHandle& routine);

private:
    friend class Engine;
    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void FreeFinished();
    static void FreeAll();
};
