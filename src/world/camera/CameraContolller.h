#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/utilities/MinMaxValue.h"
#include "world/map/MapData.h"

#include <vector>

class Camera;
class CameraArea;
class CameraAreaController;
class InputPanel;
class ParticleSystem;
class SelectionInputs;

enum class CameraState { Default, Free, MainMenu, Finish };

struct CameraSettings {
    Vec3 DefaultAngles{0};
    float DefaultDistance = 0;
    float StartSize = 0; ///< Orthographic: half of the height in view.
    /// How far above the middle of the screen the rig holds what it looks at, as a share of half the height in
    /// view, so that the panels along the bottom leave it in sight.
    float FocusHeight = 0;
    /// The share of the screen's height, from its top, that the rig keeps over the map where the map is large enough:
    /// what the buttons along the bottom leave clear.
    float KeptHeight = 1;
    /// The same while a sheet about the selection covers more of the bottom, so that the last rows of the map can
    /// still be brought above it.
    float KeptHeightWithSheet = 1;
    /// How far past the centres of the outermost hexes the kept part of the view may reach.
    float EdgeMargin = 0;
    MinMaxFloatValue FovLimits;
    float FOVDuration = 0;
    float MainMenuFOV = 0;
    float Speed = 0;      ///< Of the rig's glide.
    float ClampSpeed = 0; ///< Of the rectangle's easing.
    float ChangeStateSpeed = 0;
    float ChangeRotateSpeed = 0;
    float PositionDuration = 0;
    float RotationDuration = 0;
    bool Fixed = false;             ///< The rig never moves.
    bool IndependentCamera = false; ///< The rig follows nothing.
    ModelName Confetti;
    std::vector<Vec3> ConfettiPlaces;
};
BOOST_DESCRIBE_STRUCT(CameraSettings, (),
                      (DefaultAngles, DefaultDistance, StartSize, FocusHeight, KeptHeight, KeptHeightWithSheet,
                       EdgeMargin, FovLimits, FOVDuration, MainMenuFOV, Speed, ClampSpeed, ChangeStateSpeed,
                       ChangeRotateSpeed, PositionDuration, RotationDuration, Fixed, IndependentCamera, Confetti,
                       ConfettiPlaces))

/// The rig that carries the camera. It glides towards what it follows, or to where the player has dragged it.
class CameraContolller final : public Component {
public:
    /// Null outside the gameplay scene.
    static CameraContolller* Instance() { return Container::Find<CameraContolller>(); }

    /// Whether the rectangle in force eases towards the map's.
    bool IsClamped = true;

    ::Camera& Camera() const { return *_camera; }
    ::CameraAreaController& CameraAreaController() const { return *_cameraAreaController; }

    /// Starts gliding and taking drags.
    void Initialize();
    void SetClampArea(CameraArea& area);

    /// Ignored while the player drags. The follow ends when the object dies.
    void SetFollow(SceneObject& object, bool emmidiete);
    /// Ignored while the player drags.
    void SetPosition(Vec3 position);
    /// Stops following the object, if it is followed, and holds the view at the position.
    void LetGo(const SceneObject& object, Vec3 holdAt);
    /// Jumps to the target.
    void MoveAtFollow();
    /// Moves the target by a step along the screen: x to the right, y up, in world units.
    void OnDragDirectionNormolized(Vec3 direction);
    /// The target's position, kept inside the rectangle in force: the point that the rig looks at.
    Vec3 ClampPosition() const;
    /// The rectangle in force for the point looked at: the map's, narrowed by how far the view reaches around that
    /// point, so that the view stays over the map as long as the map is larger than it.
    CameraAreaData Bounds() const;
    /// Where on the screen the rig holds the point that it looks at.
    Vec2 FocusOnScreen() const;
    void Stop() { _isStopped = true; }
    void Move() { _isStopped = false; }

    /// Zooms to an orthographic size, or with `withLast` by that much.
    void DoFieldOfView(float value, bool withLast);
    /// 0 when closest, 1 when widest.
    float FovPercent() const { return _fovPercent; }
    void SetFOVPercent();

    /// Eases the camera on the rig into the local pose of the placement.
    void MovaCameraAt(SceneObject& placement);
    void SetState(CameraState state, bool emmidiete);

    void PlayConfetti(float duration);
    void DeactivateConfetti();

private:
    void Awake() override;
    void LateUpdate() override;
    Vec3 Target() const;
    Vec3 Framing() const;
    CameraAreaData KeptReach() const;
    void EaseRectangle();
    void ReturnToDefaultPoint(bool emmidiete);
    Routine MoveCameraTo(Handle<SceneObject> placement);
    Routine TurnCameraTo(Handle<SceneObject> placement);

    Inject<::CameraAreaController> _cameraAreaController;
    Inject<InputPanel> _inputPanel;
    Inject<SelectionInputs> _selectionInputs;

    ::Camera* _camera = nullptr;
    std::vector<ParticleSystem*> _confetti;
    Handle<CameraArea> _area;
    CameraAreaData _rectangle{.XMin = -100, .XMax = 1000, .ZMin = -100, .ZMax = 100};
    Handle<SceneObject> _followed;
    Vec3 _moveTarget{0}; ///< The target while nothing is followed.
    Tween _zoom;
    float _fovPercent = 1;
    bool _isInitialized = false;
    bool _isStopped = false;
};
