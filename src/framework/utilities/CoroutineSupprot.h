#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

/// Runs routines for what cannot run its own: one at a time for each owner, and no longer than the open scene.
class CoroutineSupprot final : public Component {
public:
    static void StartSupportCoroutine(const void* owner, Routine routine);
    static void StopSupprotCoroutine(const void* owner);

private:
    static CoroutineSupprot& Instance();

    std::unordered_map<const void*, RoutineHandle> ObjectsForHelp;
};
