/*
 * Subscribes to the panel's finished taps and hands each point on to SelectionInputs.
 */
#include "world/selection/PlayerInputs.h"

#include "world/selection/InputPanel.h"
#include "world/selection/SelectionInputs.h"

void PlayerInputs::Initialize()
{
    _inputPanel->TapUpPoint.Subscribe(*this, &PlayerInputs::OnTapUp);
}

void PlayerInputs::OnTapUp(Vec2 point)
{
    _selectionInputs->OnTapUp(point);
}
