/*
 * Turns presses and releases into tap and drag events. A press starts a drag at once, Update
 * reports the movement in each frame, and the release adds a tap if the press was short.
 */
#include "world/selection/InputPanel.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "world/selection/AdaptiveScreen.h"

namespace {

const Tuning<InputPanelSettings> SETTINGS("scene/InputPanel");

} // namespace

void InputPanel::Awake()
{
    Input::Get().WorldPressed.Subscribe(*this, &InputPanel::OnPointerDown);
    Input::Get().WorldReleased.Subscribe(*this, &InputPanel::OnPointerUp);
    EnableUpdate();
}

void InputPanel::OnPointerDown(Vec2 point)
{
    if (_isStopped)
        return;
    _downTime = Time::RealNow();
    _isDragged = true;
    _startDragPoint = point;
    TapDownPoint.Raise(point);
    TapDown.Raise();
}

void InputPanel::Update()
{
    const Input& input = Input::Get();
    // A second finger ends the drag until the next press.
    if (input.Touches.size() > 1)
        _isDragged = false;
    if (!_isDragged)
        return;

    // The view moves against the finger, and the screen's y grows downwards.
    const Vec2 moved = input.Pointer - std::exchange(_startDragPoint, input.Pointer);
    // A finger that moves 10 points right and 4 down gives (-10, 4): the view goes left and up.
    const Vec2 step{-moved.x, moved.y};
    DragDirection.Raise(Vec3(step * SETTINGS->Sensetivity, 0) * _adaptiveScreen->Normailize());
    DragDirectionNoNormilize.Raise({step.x, 0, step.y});
}

void InputPanel::OnPointerUp(Vec2 point)
{
    if (_isStopped)
        return;
    _isDragged = false;
    // Only time counts, so a short press that moved is both a drag and a tap.
    if (Time::RealNow() - _downTime < SETTINGS->MinTimeForTap) {
        TapUpPoint.Raise(point);
        TapUp.Raise();
    }
}

void InputPanel::SetStop(bool isStopped)
{
    _isStopped = isStopped;
    if (isStopped)
        _isDragged = false;
}
