#include "framework/utilities/LateUpdateNotifier.h"

namespace {

EngineStatic<bool> isLateUpdate;

} // namespace

bool LateUpdateNotifier::IsLateUpdate()
{
    return *isLateUpdate;
}

void LateUpdateNotifier::Awake()
{
    EnableUpdate();
    EnableLateUpdate();
}

void LateUpdateNotifier::Update()
{
    *isLateUpdate = false;
}

void LateUpdateNotifier::LateUpdate()
{
    *isLateUpdate = true;
}

void LateUpdateNotifier::OnDisable()
{
    // Nothing else would lower the flag, and its waiters would wait for ever.
    *isLateUpdate = false;
}

Routine WaitForLateUpdate()
{
    do {
        co_await NextFrame{};
    } while (LateUpdateNotifier::IsLateUpdate());
}
