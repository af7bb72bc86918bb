/*
 * Turns pointer movement into rotation of a model. A press records where it fell and whether it
 * counts; each Update then either follows the held pointer or lets the last spin decay, and Turn
 * applies the result. Until the pointer has moved past the threshold the press is still a tap, and
 * its release raises the tap event.
 */
#include "framework/behaviours/DragRotateTag.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "framework/behaviours/Rotate.h"

#include <limits>

namespace {

constexpr float DRAG_DEPTH = 10;
constexpr float DRAG_DIVISOR = 3;
constexpr float SPIN_KEPT_PER_FRAME = 0.9F;
// Among the smallest floats, multiplying by 0.9 can round back to the same value: 4 steps become
// 3.6, which rounds to 4. Decay alone would never reach zero, so Turn clears any spin below this.
constexpr float SLOWEST_SPIN = 8 * std::numeric_limits<float>::denorm_min();
constexpr double FAST_ROTATION_SECONDS = 2;

} // namespace

void DragRotateTag::SetHeroVisual(SceneObject* visual)
{
    HeroVisual = visual;
    if (!Cam)
        Cam = Camera::Main();
}

Vec3 DragRotateTag::UpdatePos(Vec2 screenPoint) const
{
    const Ray ray = Cam->ScreenToRay(screenPoint);
    // With unit vectors the dot product is the cosine between ray and view axis. Dividing by it
    // fixes the depth in front of the camera, not the length of the ray: at 0.8 the ray runs 12.5
    // to reach depth 10.
    const Vec3 point = ray.Origin + ray.Direction * (DRAG_DEPTH / glm::dot(ray.Direction, Cam->Forward()));
    return {point.x, point.y, 0};
}

void DragRotateTag::OnPointerDown(Vec2 point)
{
    // Outlives the release, so that the model can go on turning; a later press that misses clears
    // it.
    bRaycastHit = bUseCanvasRaycater || HitsHero(point);
    bPointerDown |= bRaycastHit;
    // Makes the first followed frame only record a position, so the model does not jump by the
    // distance from the last drag.
    PrevMousePos.reset();
    DeltaPos = Vec3{0};
    ClickPos = UpdatePos(point);
}

void DragRotateTag::OnPointerUp()
{
    if (std::exchange(bPointerDown, false) && !bMoved)
        OnPointerUpEvent.Raise();
}

void DragRotateTag::Awake()
{
    Cam = Camera::Main();
    EnableUpdate();
    Input::Get().WorldPressed.Subscribe(*this, [this](Vec2 point) {
        if (TakesWorldPresses())
            OnPointerDown(point);
    });
    // Unlike a press, a release is not checked for being enabled: a drag that has begun must be
    // able to end.
    Input::Get().WorldReleased.Subscribe(*this, [this] {
        if (!bUseCanvasRaycater)
            OnPointerUp();
    });
}

void DragRotateTag::Update()
{
    if (bPointerDown) {
        FollowPointer();
    } else {
        // OnPointerUp needs bMoved to tell a tap from a drag, so it is reset only once the pointer
        // is up.
        bMoved = false;
        DeltaPos.x *= SPIN_KEPT_PER_FRAME;
    }
    Turn();
}

bool DragRotateTag::HitsHero(Vec2 point) const
{
    const Camera* camera = Camera::Main();
    const Collider* hit = camera ? Collider::Raycast(camera->ScreenToRay(point), camera->Far) : nullptr;
    return hit && &hit->Object() == HeroVisual;
}

void DragRotateTag::FollowPointer()
{
    const Vec3 pointer = UpdatePos(Input::Get().Pointer);
    const std::optional<Vec3> previous = std::exchange(PrevMousePos, pointer);
    if (!previous)
        return;
    // With RotationSpeed 10, moving the pointer by 0.3 along x gives 10 * -0.3 / 3 = -1 degree for
    // this frame.
    DeltaPos = RotationSpeed * (*previous - pointer) / DRAG_DIVISOR;
    if (bMoved)
        return;

    // Squared, like ROTATE_THRESHOLD, and measured from the press, so slow movement also becomes a
    // drag in the end.
    const float distance = glm::dot(pointer - ClickPos, pointer - ClickPos);
    NoteFastRotation(distance);
    bMoved = CheckDragTreshold(distance);
    if (bMoved)
        LastRotationTime = Scenes::SecondsSinceLoad();
    else
        DeltaPos = Vec3{0};
}

void DragRotateTag::NoteFastRotation(float distance)
{
    if (Scenes::SecondsSinceLoad() - LastRotationTime > FAST_ROTATION_SECONDS) {
        CummulativeDeltaPosX = 0;
        return;
    }
    CummulativeDeltaPosX += distance;
    if (CummulativeDeltaPosX >= FastRotationThreshold) {
        CummulativeDeltaPosX = 0;
        EventOnFastRotation.Raise();
    }
}

void DragRotateTag::Turn()
{
    if (bRaycastHit && HeroVisual && std::abs(DeltaPos.x) >= SLOWEST_SPIN)
        TurnBy(*HeroVisual, RotationAxis * DeltaPos.x, Space::Self);
    else
        DeltaPos = Vec3{0};
}
