/*
 * Copies the main camera's rotation to its object in the late update.
 */
#pragma once

#include "engine/drawing/Camera.h"

/// Keeps its object parallel to the screen.
class FaceToCamera final : public Component {
public:
    Handle<Camera> FaceToMe;

private:
    void Awake() override { EnableLateUpdate(); }
    // Looked up again at each enabling, which replaces a camera set before.
    void OnEnable() override { FaceToMe = Camera::Main(); }

    void LateUpdate() override
    {
        if (FaceToMe)
            Object().SetRotation(FaceToMe->Object().Rotation());
    }
};
