#include "world/camera/CameraContolller.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/input/Input.h"
#include "world/camera/CameraArea.h"
#include "world/selection/InputPanel.h"
#include "world/selection/SelectionInputs.h"

#include <numeric>

namespace {

const Tuning<CameraSettings> SETTINGS("scene/CameraContolller");

constexpr float PLACED_DISTANCE = 0.1F;
constexpr float PLACED_DEGREES = 0.1F;
/// Below this the camera looks along the ground, and no step of the rig raises anything on the screen.
constexpr float FLAT_GROUND = 1e-4F;

Quat DefaultRotation()
{
    return Euler(SETTINGS->DefaultAngles);
}

/// Straight back from the rig, so that the rig's position is the middle of the screen.
Vec3 DefaultPosition()
{
    return DefaultRotation() * Vec3{0, 0, -SETTINGS->DefaultDistance};
}

/// Unlike std::clamp, it copes with bounds that have crossed.
float Confine(float value, float min, float max)
{
    return std::max(min, std::min(value, max));
}

struct Span {
    float Low;
    float High;
};

/// The span of places for the point looked at that keeps the view, which reaches from `reach.Low` (negative) to
/// `reach.High` about that point, inside the map's span widened by the margin. The map's own span is never widened;
/// a view wider than the map is held in the middle, with as much to spare on either side.
Span Narrowed(Span map, Span reach, float margin)
{
    const Span narrowed{map.Low + std::max(0.0F, -reach.Low - margin), map.High - std::max(0.0F, reach.High - margin)};
    if (narrowed.Low <= narrowed.High)
        return narrowed;
    const float middle = std::midpoint(narrowed.Low, narrowed.High);
    return {middle, middle};
}

} // namespace

void CameraContolller::Awake()
{
    _camera = &Object().CreateChild("Camera").Add<::Camera>();
    _camera->OrthographicSize = SETTINGS->StartSize;
    ReturnToDefaultPoint(true);

    for (const Vec3 place : SETTINGS->ConfettiPlaces) {
        SceneObject& confetti = Object().CreateChild("Confetti");
        confetti.SetLocalPosition(place);
        _confetti.push_back(&confetti.Add<ParticleSystem>(SETTINGS->Confetti));
    }
    EnableLateUpdate();
}

void CameraContolller::Initialize()
{
    _camera->FieldOfView = SETTINGS->MainMenuFOV;
    ReturnToDefaultPoint(true);
    _followed = nullptr;
    _moveTarget = Object().Position();
    if (!std::exchange(_isInitialized, true))
        _inputPanel->DragDirection.Subscribe(*this, &CameraContolller::OnDragDirectionNormolized);
    SetFOVPercent();
}

void CameraContolller::SetClampArea(CameraArea& area)
{
    _area = &area;
}

void CameraContolller::LateUpdate()
{
    // A drag, or the death of what is followed, then goes on from where that last was.
    _moveTarget = Target();

    // In real time, so that the glide keeps its pace while the computer players' steps are sped up.
    if (_isInitialized && !_isStopped && !SETTINGS->Fixed) {
        const float share = Clamp01(SETTINGS->Speed * Time::RealDelta());
        Object().SetPosition(glm::mix(Object().Position(), ClampPosition() + Framing(), share));
    }
    EaseRectangle();
}

void CameraContolller::EaseRectangle()
{
    if (!_area || !IsClamped)
        return;
    const float share = Clamp01(SETTINGS->ClampSpeed * Time::Delta());
    _rectangle.XMin = std::lerp(_rectangle.XMin, _area->ClampXMin, share);
    _rectangle.XMax = std::lerp(_rectangle.XMax, _area->ClampXMax, share);
    _rectangle.ZMin = std::lerp(_rectangle.ZMin, _area->ClampZMin, share);
    _rectangle.ZMax = std::lerp(_rectangle.ZMax, _area->ClampZMax, share);
}

Vec3 CameraContolller::Target() const
{
    return _followed ? _followed->Position() : _moveTarget;
}

Vec3 CameraContolller::ClampPosition() const
{
    const Vec3 target = Target();
    const CameraAreaData bounds = Bounds();
    return {Confine(target.x, bounds.XMin, bounds.XMax), target.y, Confine(target.z, bounds.ZMin, bounds.ZMax)};
}

CameraAreaData CameraContolller::Bounds() const
{
    const CameraAreaData reach = KeptReach();
    const float margin = SETTINGS->EdgeMargin;
    const Span x = Narrowed({_rectangle.XMin, _rectangle.XMax}, {reach.XMin, reach.XMax}, margin);
    const Span z = Narrowed({_rectangle.ZMin, _rectangle.ZMax}, {reach.ZMin, reach.ZMax}, margin);
    return {.XMin = x.Low, .XMax = x.High, .ZMin = z.Low, .ZMax = z.High};
}

/// The ground that the kept part of the screen shows, about the point looked at. The camera looks along parallel
/// rays, so each corner of that part lands at the same offset from that point wherever the rig stands.
CameraAreaData CameraContolller::KeptReach() const
{
    const Vec3 forward = _camera->Forward();
    if (std::abs(forward.y) < FLAT_GROUND)
        return {};
    const float kept = _selectionInputs->Selected() ? SETTINGS->KeptHeightWithSheet : SETTINGS->KeptHeight;
    const Vec2 screen = Input::Get().ScreenSize;
    const float halfWidth = screen.x / screen.y;
    // In halves of the height in view, upwards from the point looked at, which stands the focus height above the
    // middle.
    const float top = 1 - SETTINGS->FocusHeight;
    const float bottom = 1 - 2 * kept - SETTINGS->FocusHeight;

    // Each of the camera's axes turns its rig's rotation through every parent, and the bounds are asked for more
    // than once a frame.
    const Vec3 rightward = _camera->Right();
    const Vec3 upward = _camera->Up();
    CameraAreaData reach{.XMin = 0, .XMax = 0, .ZMin = 0, .ZMax = 0};
    for (const float across : {-halfWidth, halfWidth}) {
        for (const float up : {top, bottom}) {
            const Vec3 step = (rightward * across + upward * up) * _camera->OrthographicSize;
            const Vec3 onGround = step - forward * (step.y / forward.y);
            reach.XMin = std::min(reach.XMin, onGround.x);
            reach.XMax = std::max(reach.XMax, onGround.x);
            reach.ZMin = std::min(reach.ZMin, onGround.z);
            reach.ZMax = std::max(reach.ZMax, onGround.z);
        }
    }
    return reach;
}

/// The step along the ground from the point looked at to the rig, which raises that point on the screen by the
/// focus height. Only the horizontal part of the camera's up moves anything on the ground.
Vec3 CameraContolller::Framing() const
{
    const Vec3 up = _camera->Up();
    const Vec3 alongGround{up.x, 0, up.z};
    const float reach = glm::dot(alongGround, alongGround);
    if (reach < FLAT_GROUND)
        return Vec3{0};
    return alongGround * (-SETTINGS->FocusHeight * _camera->OrthographicSize / reach);
}

Vec2 CameraContolller::FocusOnScreen() const
{
    return _camera->WorldToScreen(Object().Position() - Framing());
}

void CameraContolller::SetFollow(SceneObject& object, bool emmidiete)
{
    if (_inputPanel->IsDragged() || SETTINGS->IndependentCamera)
        return;
    _followed = &object;
    _moveTarget = object.Position();
    if (emmidiete)
        MoveAtFollow();
}

void CameraContolller::SetPosition(Vec3 position)
{
    if (_inputPanel->IsDragged())
        return;
    _followed = nullptr;
    _moveTarget = position;
}

void CameraContolller::LetGo(const SceneObject& object, Vec3 holdAt)
{
    if (_followed.Get() != &object)
        return;
    _followed = nullptr;
    _moveTarget = holdAt;
}

void CameraContolller::MoveAtFollow()
{
    Object().SetPosition(Target() + Framing());
}

void CameraContolller::OnDragDirectionNormolized(Vec3 direction)
{
    StopAllRoutines();
    _followed = nullptr;
    const Vec3 step = _camera->Right() * direction.x + _camera->Up() * direction.y;
    _moveTarget += Vec3(step.x, 0, step.z);
    _moveTarget = ClampPosition();
}

void CameraContolller::DoFieldOfView(float value, bool withLast)
{
    const float size = _camera->OrthographicSize;
    const float target = Confine(withLast ? size + value : value, SETTINGS->FovLimits.Min, SETTINGS->FovLimits.Max);
    _zoom.Stop();
    _zoom = Animate(size, target, SETTINGS->FOVDuration, [this](float newSize) {
        _camera->OrthographicSize = newSize;
        SetFOVPercent();
    });
    _zoom.InRealTime();
}

void CameraContolller::SetFOVPercent()
{
    _fovPercent = (_camera->OrthographicSize - SETTINGS->FovLimits.Min) / SETTINGS->FovLimits.Count();
}

void CameraContolller::MovaCameraAt(SceneObject& placement)
{
    SetState(CameraState::Free, false);
    StartRoutine(MoveCameraTo(&placement));
    StartRoutine(TurnCameraTo(&placement));
}

Routine CameraContolller::MoveCameraTo(Handle<SceneObject> placement)
{
    SceneObject& camera = _camera->Object();
    while (placement && glm::distance(camera.Position(), placement->Position()) > PLACED_DISTANCE) {
        const float share = Clamp01(SETTINGS->ChangeStateSpeed * Time::Delta());
        camera.SetLocalPosition(glm::mix(camera.LocalPosition(), placement->LocalPosition(), share));
        co_await EndOfFrame{};
    }
}

Routine CameraContolller::TurnCameraTo(Handle<SceneObject> placement)
{
    SceneObject& camera = _camera->Object();
    while (placement && DegreesBetween(camera.LocalRotation(), placement->LocalRotation()) > PLACED_DEGREES) {
        const float share = Clamp01(SETTINGS->ChangeRotateSpeed * Time::Delta());
        camera.SetLocalRotation(glm::slerp(camera.LocalRotation(), placement->LocalRotation(), share));
        co_await EndOfFrame{};
    }
}

void CameraContolller::SetState(CameraState state, bool emmidiete)
{
    if (state == CameraState::Default)
        ReturnToDefaultPoint(emmidiete);
    else if (state == CameraState::Free)
        StopAllRoutines();
}

void CameraContolller::ReturnToDefaultPoint(bool emmidiete)
{
    SceneObject& camera = _camera->Object();
    Tween::StopAll(camera);
    if (emmidiete) {
        camera.SetLocalPosition(DefaultPosition());
        camera.SetLocalRotation(DefaultRotation());
    } else {
        TweenLocalPosition(camera, DefaultPosition(), SETTINGS->PositionDuration);
        TweenLocalRotation(camera, DefaultRotation(), SETTINGS->RotationDuration);
    }
}

void CameraContolller::PlayConfetti(float duration)
{
    for (ParticleSystem* confetti : _confetti)
        confetti->Play();
    CancelInvokes();
    Invoke(duration, [this] { DeactivateConfetti(); });
}

void CameraContolller::DeactivateConfetti()
{
    for (ParticleSystem* confetti : _confetti)
        confetti->Stop();
}
