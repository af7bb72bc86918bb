/*
 * Turns wheel movement and two-finger pinches into relative zoom steps, which the camera rig
 * confines to its limits. A static flag, readable without an instance, records a pinch in
 * progress.
 */
#include "world/camera/ZoomInZoomOut.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "world/camera/CameraContolller.h"
#include "world/selection/AdaptiveScreen.h"

namespace {

struct ZoomSettings {
    float TouchSensetivity = 0.1F;
    float ScrollWheelSensetivity = 0.1F;
};
BOOST_DESCRIBE_STRUCT(ZoomSettings, (), (TouchSensetivity, ScrollWheelSensetivity))

const Tuning<ZoomSettings> SETTINGS("scene/ZoomInZoomOut");

EngineStatic<bool> approximationIsActive;

} // namespace

bool ZoomInZoomOut::ApproximationIsActive()
{
    return *approximationIsActive;
}

void ZoomInZoomOut::Update()
{
    const Input& input = Input::Get();
    if (input.WorldCovers > 0)
        return;

    // Negated because a smaller orthographic size brings the view closer: a wheel of 1 at a
    // sensitivity of 0.1 takes 0.1 off the size.
    if (input.Wheel != 0)
        _camera->DoFieldOfView(-input.Wheel * SETTINGS->ScrollWheelSensetivity, true);

    // One remaining finger matches neither branch, so the flag holds until every finger is up.
    if (input.Touches.size() == 2) {
        *approximationIsActive = true;
        Pinch(input.Touches[0], input.Touches[1]);
    } else if (input.Touches.empty()) {
        *approximationIsActive = false;
    }
}

void ZoomInZoomOut::Pinch(const Touch& first, const Touch& second)
{
    const float spread = PinchSpread(first, second, Vec2(_adaptiveScreen->Normailize()));
    if (spread != 0)
        _camera->DoFieldOfView(-spread * SETTINGS->TouchSensetivity, true);
}
