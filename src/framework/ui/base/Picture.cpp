#include "framework/ui/base/Picture.h"

#include "engine/input/Input.h"

#include <cmath>

void Picture::Awake()
{
    // In steps, so that dragging the window's edge does not draw every picture anew each frame.
    const auto followScreen = [this] { _pixelsPerPoint = std::ceil(Input::Get().PixelsPerPoint * 2) / 2; };
    Input::Get().ScreenChanged.Subscribe(*this, followScreen);
    followScreen();
}
