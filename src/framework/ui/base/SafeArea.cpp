/*
 * Fits itself between the unsafe margins of the screen, once on waking and again at each
 * ScreenChanged.
 */
#include "framework/ui/base/SafeArea.h"

#include "engine/input/Input.h"

void SafeArea::Awake()
{
    Input::Get().ScreenChanged.Subscribe(*this, &SafeArea::Fit);
    Fit();
}

void SafeArea::Fit()
{
    const Input& input = Input::Get();
    const Vec2 size = input.ScreenSize - input.UnsafeTopLeft - input.UnsafeBottomRight;
    setPosition(ToQt(input.UnsafeTopLeft));
    setSize({size.x, size.y});
}
