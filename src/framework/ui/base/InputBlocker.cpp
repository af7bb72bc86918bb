/*
 * Counts itself in and out of WorldCovers, so that several blockers at once add up.
 */
#include "framework/ui/base/InputBlocker.h"

#include "engine/input/Input.h"

void InputBlocker::OnEnable()
{
    if (_coversWorld)
        ++Input::Get().WorldCovers;
}

void InputBlocker::OnDisable()
{
    if (_coversWorld)
        --Input::Get().WorldCovers;
}
