/*
 * Each click that completes no pair restarts the countdown; a further click before it runs out
 * raises the event, while a late one counts as a new first click.
 */
#include "framework/ui/listeners/DoubleClickListener.h"

#include "engine/core/Time.h"

void DoubleClickListener::Update()
{
    if (ClickDelayRemained > 0)
        ClickDelayRemained -= Time::Delta();
}

void DoubleClickListener::OnPointerClick()
{
    if (++ClickCount > 1 && ClickDelayRemained > 0) {
        ClickCount = 0;
        ClickDelayRemained = -1;
        EventDoubleClick.Raise();
    } else {
        ClickDelayRemained = _clickDelay;
    }
}
