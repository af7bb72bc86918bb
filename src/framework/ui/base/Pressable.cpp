/*
 * Turns Qt's mouse events into pointer handlers and callbacks for watchers. A press sets
 * `_isHeld`, and whichever comes first of the release and the loss of the grab clears it, so that
 * a press ends only once. Deliver converts each point to the screen's coordinates and keeps it,
 * because an ungrab brings no point of its own.
 */
#include "framework/ui/base/Pressable.h"

#include "framework/ui/base/UiRoot.h"

Pressable::Pressable(QQuickItem* parent) : Widget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Pressable::mousePressEvent(QMouseEvent* event)
{
    _isHeld = true;
    Deliver(*event, &Pressable::OnPointerDown);
    WentDown.Raise();
}

void Pressable::mouseMoveEvent(QMouseEvent* event)
{
    if (!_isHeld)
        return;
    Deliver(*event, &Pressable::OnPointerMove);
    if (!contains(event->position()))
        WasLeft.Raise();
}

void Pressable::mouseReleaseEvent(QMouseEvent* event)
{
    if (!std::exchange(_isHeld, false))
        return;
    Deliver(*event, &Pressable::OnPointerUp);
    CameUp.Raise();
    // Asked only now, since the handlers above may have disabled the widget or ended its life.
    if (IsActiveAndEnabled() && contains(event->position()))
        Faults::Contain([this] { OnPointerClick(); });
}

void Pressable::mouseUngrabEvent()
{
    if (!std::exchange(_isHeld, false) || !IsAlive())
        return;
    Faults::Contain([this] { OnPointerUp(_lastPoint); });
    CameUp.Raise();
}

void Pressable::Deliver(const QMouseEvent& event, void (Pressable::*handler)(Vec2))
{
    if (!IsAlive())
        return;
    _lastPoint = FromQt(UiRoot::Get().Screen().mapFromScene(event.scenePosition()));
    Faults::Contain([&] { (this->*handler)(_lastPoint); });
}
