#pragma once

#include "engine/drawing/Camera.h"

#include <optional>

/// Lets the player spin a model by dragging it. Let go, it keeps turning and slows down.
class DragRotateTag final : public Component {
public:
    CallbackList<> EventOnFastRotation;
    CallbackList<> OnPointerUpEvent; ///< A tap on the model.

    Handle<Camera> Cam;
    Vec3 RotationAxis = UP;
    float ROTATE_THRESHOLD = 1; ///< A squared distance in the world.
    float RotationSpeed = 10;
    float FastRotationThreshold = 3500;

    /// A widget passes its presses on, and all of them count. Otherwise it takes presses that hit the model's collider.
    bool bUseCanvasRaycater = false;

    void SetHeroVisual(SceneObject* visual);

    /// The world point ten units in front of the camera, with z set to 0.
    Vec3 UpdatePos(Vec2 screenPoint) const;
    bool CheckDragTreshold(float moveDist) const { return ROTATE_THRESHOLD < moveDist; }

    void OnPointerDown(Vec2 point);
    void OnPointerUp();

private:
    void Awake() override;
    void Update() override;
    bool TakesWorldPresses() const { return IsActiveAndEnabled() && !bUseCanvasRaycater; }
    bool HitsHero(Vec2 point) const;
    void FollowPointer();
    void NoteFastRotation(float distance);
    void Turn();

    Handle<SceneObject> HeroVisual;
    std::optional<Vec3> PrevMousePos;
    Vec3 DeltaPos{0};
    Vec3 ClickPos{0};
    bool bRaycastHit = false;
    bool bMoved = false;
    bool bPointerDown = false;
    float CummulativeDeltaPosX = 0;
    double LastRotationTime = 0;
};
