/*
 * Slides the button in and out. The flag changes when a call is made, not when its slide ends, so
 * a repeated Show or Hide does nothing.
 */
#include "interface/settings/PauseButtonLobby.h"

namespace {

constexpr float SLIDE_SECONDS = 0.5F;

} // namespace

void PauseButtonLobby::Show()
{
    if (std::exchange(_isShown, true))
        return;
    _button->setVisible(true);
    SlideTo(0);
}

void PauseButtonLobby::Hide()
{
    if (!std::exchange(_isShown, false))
        return;
    // Invisible only once the slide has ended, or it would vanish on the way.
    SlideTo(-CentreOf(*this).y - static_cast<float>(height())).OnComplete([this] { _button->setVisible(false); });
}

Tween PauseButtonLobby::SlideTo(float y)
{
    Tween::StopAll(*this);
    return TweenPosition(*_button, {0, y}, SLIDE_SECONDS).SetEase(Ease::InOutSine);
}
