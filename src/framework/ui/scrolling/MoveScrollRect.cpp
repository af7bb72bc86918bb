/*
 * Adds a step to the scroll position, unless the position read first rules it out.
 */
#include "framework/ui/scrolling/MoveScrollRect.h"

#include "engine/core/Time.h"
#include "framework/ui/scrolling/ScrollRect.h"

void MoveScrollRect::move(qreal value) const
{
    const ScrollRect scroll(*_scrollRect);
    const qreal position = scroll.HorizontalPosition();
    if (0 < position && position < 1)
        scroll.SetHorizontalPosition(position + value);
}

void MoveScrollRect::moveDeltaTime(qreal value) const
{
    const ScrollRect scroll(*_scrollRect);
    const qreal position = scroll.HorizontalPosition();
    // At 0 a positive value still moves the content, and at 1 a negative one does; outward steps
    // are dropped.
    if (value > 0 ? position < 1 : position > 0)
        scroll.SetHorizontalPosition(position + value * Time::RealDelta());
}
