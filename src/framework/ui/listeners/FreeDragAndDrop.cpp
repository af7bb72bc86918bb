/*
 * Drags its parent item rather than itself. A press starts a routine that waits, gives up if the
 * pointer has strayed, and otherwise picks the element up and follows the pointer frame by frame.
 * The release stops the routine, rounds the position and turns the element back, whether or not it
 * was picked up.
 */
#include "framework/ui/listeners/FreeDragAndDrop.h"

#include "engine/core/Time.h"

namespace {

/// Halves go to the even neighbour.
qreal Rounded(qreal value, int decimals)
{
    const qreal factor = std::pow(10.0, decimals);
    // With one decimal, 2.25 becomes 22.5, then 22, and comes out as 2.2.
    return std::nearbyint(value * factor) / factor;
}

} // namespace

void FreeDragAndDrop::Start()
{
    if (_initOnStart)
        Initialize();
}

void FreeDragAndDrop::OnPointerDown(Vec2 point)
{
    _pointer = point;
    StartRoutine(HoldAndDrag());
}

void FreeDragAndDrop::OnPointerUp(Vec2)
{
    _isDragged = false;
    setKeepMouseGrab(false);
    StopAllRoutines();

    QQuickItem& element = *parentItem();
    element.setPosition({Rounded(element.x(), _positionRoudnFactor), Rounded(element.y(), _positionRoudnFactor)});
    RotateTo(_norlamRotation);
    DragMove.Raise();
}

Routine FreeDragAndDrop::HoldAndDrag()
{
    const Vec2 pressed = _pointer;
    co_await Seconds{static_cast<float>(_minHoldDuration)};
    if (glm::distance(_pointer, pressed) >= *_minMouseBiasDuration)
        co_return;

    PickUp();
    QQuickItem& element = *parentItem();
    // Keeps the gap between the centre and the pointer, so that the element does not slide to
    // centre itself under the pointer when picked up.
    const Vec2 mouseBias = _calculateMouseBias ? CentreOf(element) - _pointer : Vec2(0);
    while (true) {
        co_await EndOfFrame{};
        // At a speed of 10 and a frame of 0.02 s, the element covers a fifth of the remaining way.
        // The clamp keeps a long frame from carrying it past the pointer.
        const float share = std::clamp(static_cast<float>(_lerpSpeed) * Time::Delta(), 0.0F, 1.0F);
        PlaceCentre(element, glm::mix(CentreOf(element), _pointer + mouseBias, share));
        DragMove.Raise();
    }
}

void FreeDragAndDrop::PickUp()
{
    _isDragged = true;

    // Or a scrolling panel under it would take the drag for itself.
    setKeepMouseGrab(true);

    QQuickItem& element = *parentItem();
    // An element that is already the last child is left alone, as it cannot be stacked after
    // itself.
    if (const QQuickItem* last = element.parentItem()->childItems().constLast(); last != &element)
        element.stackAfter(last);
    RotateTo(_norlamRotation + *_dragRotateBias);
}

void FreeDragAndDrop::RotateTo(qreal degrees)
{
    _rotation.Stop();
    _rotation = Animate(parentItem()->rotation(), degrees, static_cast<float>(_rotateDuration), [this](qreal now) {
                    parentItem()->setRotation(now);
                }).SetEase(Ease::OutSine);
}
