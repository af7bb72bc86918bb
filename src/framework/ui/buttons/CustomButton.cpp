/*
 * Turns pointer events into taps: a press records its time and place, and the release compares
 * both with the limits before it raises Actions. With callOnDown the action runs on the press
 * instead. Everything that ends a press goes through Up, which restores the idle look and stops
 * the repetition. A button marked as an awaiter button is also registered with DownAwaiter, which
 * calls Release itself when the pointer's own release got lost.
 */
#include "framework/ui/buttons/CustomButton.h"

#include "engine/core/EngineStatic.h"
#include "engine/core/Time.h"
#include "framework/ui/buttons/DownAwaiter.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

EngineStatic<bool> interactionLocked;
EngineStatic<std::vector<Handle<CustomButton>>> availableButtons;

} // namespace

bool& CustomButton::InteractionLocked()
{
    return *interactionLocked;
}

std::vector<Handle<CustomButton>>& CustomButton::AvailableButtons()
{
    return *availableButtons;
}

void CustomButton::SetButton(std::string_view text)
{
    if (!text.empty())
        _caption = ToQt(text);
}

void CustomButton::SetButton(std::function<void()> action, std::string_view text)
{
    // A fresh list drops the earlier subscribers, so the new action replaces them rather than
    // running beside them.
    Actions = {};
    Actions.Subscribe(*this, std::move(action));
    SetButton(text);
}

void CustomButton::SetActive(bool value)
{
    IgnorePress = !value;
    if (value) {
        // A button that is held keeps its pressed look here; Up will show the idle one later.
        if (!_isPressed)
            ShowIdle();
        return;
    }

    // Comes before the sprite is set, because Up shows the idle sprite and would otherwise cover
    // the inactive one.
    Up();
    if (!_inactiveSprite->isEmpty()) {
        _sprite = *_inactiveSprite;
        _showsIdleEffect = false;
    }
}

void CustomButton::Deactiveate()
{
    Up();
    setVisible(false);
}

void CustomButton::Release(Vec2 point)
{
    if (!_isPressed)
        return;

    // Before the gate is asked: a button that is locked while it is held must still come back up.
    Up();
    // With the default limits, a press of 0.08 s that ends 1 unit away is a tap; one of 0.12 s, or
    // one that ends 3 units away, is not.
    const bool isTap =
        Time::RealNow() - _downTime < *_maxDownDuration && glm::distance(point, _mouseDownPos) < *_maxMouseBias;
    if (Reacts() && !_callOnDown && isTap)
        Actions.Raise();
}

void CustomButton::OnPointerDown(Vec2 point)
{
    if (!Reacts())
        return;

    _isPressed = true;
    _isDragged = false;
    _downTime = Time::RealNow();
    _mouseDownPos = point;
    _sink = *_pressingDepth;
    if (!_clickedSprite->isEmpty())
        _sprite = *_clickedSprite;

    if (_isAwaiterButton)
        DownAwaiter::Down(*this);
    if (_callOnDown)
        Actions.Raise();
}

void CustomButton::OnPointerMove(Vec2 point)
{
    const auto dragDistance = static_cast<float>(QGuiApplication::styleHints()->startDragDistance());
    if (glm::distance(point, _mouseDownPos) > dragDistance)
        _isDragged = true;
}

bool CustomButton::Reacts() const
{
    const auto isThis = [this](const Handle<CustomButton>& button) { return button.Get() == this; };
    return !IgnorePress && (!InteractionLocked() || std::ranges::any_of(AvailableButtons(), isThis));
}

void CustomButton::Up()
{
    // Makes a second call do nothing, so a release may arrive both from the pointer and from
    // DownAwaiter.
    if (!std::exchange(_isPressed, false))
        return;
    _sink = 0;
    ShowIdle();
    if (_isAwaiterButton)
        DownAwaiter::Up(*this);
}

void CustomButton::ShowIdle()
{
    _sprite = _defaultSprite;
    _showsIdleEffect = true;
}
