#pragma once

#include "framework/ui/base/Widget.h"

class CameraContolller;
class SceneObject;

/// The hand that shows where to tap. Its position is the tip of its finger.
class TutorialPointer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(TutorialPointerBase)

public:
    void SetFollowUI(Widget& target, float delay);

    /// Also takes the camera there.
    void SetFollowWorld(SceneObject& target, float delay);
    void Deactivate();

private:
    TEMPLATE_VALUE(qreal, beat, 0) ///< From 0 to 1, over and over.

    void Awake() override;
    Routine FollowUI(Handle<Widget> target, float delay);
    Routine FollowWorld(Handle<SceneObject> target, float delay);
    void ShowAt(Vec2 screenPoint);

    Inject<CameraContolller> _cameraContolller;
};
