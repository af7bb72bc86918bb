/*
 * Reads the wheel and a two-finger pinch on each update and turns either into a change of the
 * tree's zoom. Both paths end in ZoomBy, which alone applies the limits.
 */
#include "interface/technology/ZoomInZoomOutTechTree.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "world/selection/AdaptiveScreen.h"

namespace {

struct TreeZoomSettings {
    float MinScale = 1;
    float MaxScale = 1;
    float ScrollWheelSensetivity = 0.1F;
    float TouchSensetivity = 0.1F;
};
BOOST_DESCRIBE_STRUCT(TreeZoomSettings, (), (MinScale, MaxScale, ScrollWheelSensetivity, TouchSensetivity))

const Tuning<TreeZoomSettings> SETTINGS("scene/ZoomInZoomOutTechTree");

} // namespace

void ZoomInZoomOutTechTree::Update()
{
    const Input& input = Input::Get();
    if (input.Wheel != 0)
        ZoomBy(input.Wheel * SETTINGS->ScrollWheelSensetivity);
    if (input.Touches.size() == 2)
        Pinch(input.Touches[0], input.Touches[1]);
}

void ZoomInZoomOutTechTree::Pinch(const Touch& first, const Touch& second)
{
    const float amount = PinchSpread(first, second, Vec2(_adaptiveScreen->Normailize()));
    if (amount != 0)
        ZoomBy(amount * SETTINGS->TouchSensetivity);
}

void ZoomInZoomOutTechTree::ZoomBy(float amount)
{
    // The amount is added, not multiplied: at zoom 1, a wheel value of 1 with the default 0.1 asks
    // for 1.1. Both limits default to 1, which would hold the zoom there, so the tuning has to
    // widen them, with MinScale no greater than MaxScale.
    _viewport->SetZoom(std::clamp(_viewport->Zoom() + amount, SETTINGS->MinScale, SETTINGS->MaxScale));
}
