/*
 * Works out how many world units one screen point covers, from the camera's zoom and an
 * approximate screen ratio. Update compares screen and zoom with the last measured values and
 * recalculates only on a change.
 */
#include "world/selection/AdaptiveScreen.h"

#include "engine/core/Log.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"

#include <optional>

namespace {

constexpr int LARGEST_TERM = 39;
constexpr int TOLERANCE = 5;

EngineStatic<bool> isAspectLogged;

struct Aspect {
    int Height = 0;
    int Width = 0;
};

/// The simplest ratio that is close to the screen's.
std::optional<Aspect> AspectOf(Vec2 screen)
{
    for (int height = 1; height <= LARGEST_TERM; ++height) {
        for (int width = 1; width <= LARGEST_TERM; ++width) {
            // Whole-number division makes the match approximate, and the lowest height wins: 1080
            // by 1920 gives 7:4, as 1920 / 7 = 274 and 1080 / 4 = 270.
            if (std::abs(TruncateToInt(screen.y) / height - TruncateToInt(screen.x) / width) < TOLERANCE)
                return Aspect{height, width};
        }
    }
    return std::nullopt;
}

float Zoom()
{
    return Camera::Main() ? Camera::Main()->OrthographicSize : 0;
}

} // namespace

void AdaptiveScreen::Initialize()
{
    UpdateScreen();
    EnableUpdate();
}

void AdaptiveScreen::Update()
{
    if (Input::Get().ScreenSize != _measuredScreen || Zoom() != _measuredZoom)
        UpdateScreen();
}

void AdaptiveScreen::UpdateScreen()
{
    _measuredScreen = Input::Get().ScreenSize;
    _measuredZoom = Zoom();
    _normailize = Vec3(CameraSizePortrait() / _measuredScreen, 0);
}

Vec2 AdaptiveScreen::CameraSizePortrait() const
{
    const Vec2 screen = Input::Get().ScreenSize;
    const std::optional<Aspect> aspect = AspectOf(screen);
    if (!aspect) {
        Log::Info("Screen proportions not recognized");
        return screen;
    }
    if (!std::exchange(*isAspectLogged, true))
        Log::Info("Screen has {0}:{1}", aspect->Height, aspect->Width);

    // The orthographic size is half the visible height. A zoom of 5 at 2:1 gives a view 10 high
    // and 5 wide.
    const float height = 2 * Zoom();
    return {height / static_cast<float>(aspect->Height) * static_cast<float>(aspect->Width), height};
}
