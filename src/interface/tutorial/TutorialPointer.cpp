/*
 * Holds a pointer over a target by a routine that places it anew once a frame. Both SetFollow
 * methods deactivate first, so one routine runs at a time and the latest target wins. When the
 * target is gone, the routine hides the pointer and ends.
 */
#include "interface/tutorial/TutorialPointer.h"

#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "world/camera/CameraContolller.h"

void TutorialPointer::SetFollowUI(Widget& target, float delay)
{
    Deactivate();
    StartRoutine(FollowUI(&target, delay));
}

void TutorialPointer::SetFollowWorld(SceneObject& target, float delay)
{
    Deactivate();
    StartRoutine(FollowWorld(&target, delay));
}

void TutorialPointer::Deactivate()
{
    StopAllRoutines();
    setVisible(false);
}

void TutorialPointer::Awake()
{
    Container::Bind<TutorialPointer>(*this);
    setVisible(false);
}

Routine TutorialPointer::FollowUI(Handle<Widget> target, float delay)
{
    co_await Seconds{delay};
    while (target) {
        ShowAt(CentreOf(*target));
        co_await EndOfFrame{};
    }
    setVisible(false);
}

Routine TutorialPointer::FollowWorld(Handle<SceneObject> target, float delay)
{
    co_await Seconds{delay};
    _cameraContolller->SetPosition(target->Position());
    while (target) {
        // The target and the camera may both move, so the screen point is worked out again for
        // each frame.
        ShowAt(_cameraContolller->Camera().WorldToScreen(target->Position()));
        co_await EndOfFrame{};
    }
    setVisible(false);
}

void TutorialPointer::ShowAt(Vec2 screenPoint)
{
    setVisible(true);
    PlaceCentre(*this, screenPoint);
    // Keeps the part after the decimal point: a clock of 12.75 gives a beat of 0.75.
    _beat = glm::fract(Time::RealNow());
}
