/*
 * Separates the look of a press from its effect: down and up change the sprite, depth or scale
 * through ShowPressed, while a click raises Clicked and then plays the sound. Reacts is asked at
 * the press and again at the click, so a button that is locked in between comes back up without
 * firing.
 */
#include "framework/ui/buttons/SimpleButton.h"

#include "framework/text/Locale.h"
#include "framework/ui/base/WidgetSound.h"
#include "framework/ui/buttons/ButtonsManager.h"

namespace {

constexpr float PRESS_SECONDS = 0.15F;

} // namespace

void SimpleButton::SetButton(std::string_view text, std::function<void()> action)
{
    Clicked = {};
    Clicked.Subscribe(*this, std::move(action));
    SetButton(text);
}

void SimpleButton::SetAvailable(bool value, bool ignorePress)
{
    _available = value;
    if (ignorePress)
        IgnorePress = !value;
}

bool SimpleButton::Reacts() const
{
    return IsAlive() && isEnabled() && !IgnorePress && (_isGeneralButton || ButtonsManager::ButtonIsAvailable(*this));
}

void SimpleButton::Awake()
{
    _faceScale = *_defaultScale;
    if (!_key->isEmpty())
        Locale::Translate(*this, [this] { SetButton(Locale::GetText(_key->toStdString())); });
}

void SimpleButton::OnPointerDown(Vec2)
{
    if (Reacts())
        ShowPressed(true);
}

void SimpleButton::OnPointerUp(Vec2)
{
    // Not gated: a button that is locked while it is held must still come back up.
    ShowPressed(false);
}

void SimpleButton::OnPointerClick()
{
    if (!Reacts())
        return;
    Clicked.Raise();
    PlayWidgetSound(_sound);
}

void SimpleButton::ShowPressed(bool isPressed)
{
    // Without this, a release whose press was refused would put back a _defaultSprite that was not
    // saved for it.
    if (std::exchange(_isPressed, isPressed) == isPressed)
        return;
    if (*_pressingMode == PressingMode::Position)
        _sink = isPressed ? *_pressingDepth : 0;
    if (*_pressingMode == PressingMode::Scale) {
        // The new tween starts from the scale reached so far: a release at 0.95 grows from there
        // to 1 without a jump.
        _scaling.Stop();
        _scaling = Animate(*_faceScale, isPressed ? *_pressingScale : *_defaultScale, PRESS_SECONDS, [this](qreal now) {
                       _faceScale = now;
                   }).InRealTime();
    }
    if (_clickedSprite->isEmpty())
        return;
    // Saved at each press, since SetSprite may have changed the sprite after the last one.
    if (isPressed)
        _defaultSprite = _sprite;
    _sprite = isPressed ? *_clickedSprite : _defaultSprite;
}
