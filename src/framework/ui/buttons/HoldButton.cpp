/*
 * A press starts a routine that raises Actions at once and then after every delay; IgnorePress is
 * asked only at its start.
 */
#include "framework/ui/buttons/HoldButton.h"

void HoldButton::OnPointerDown(Vec2)
{
    if (!IgnorePress)
        StartRoutine(Repeat());
}

void HoldButton::OnPointerClick()
{
    if (!IgnorePress)
        Actions.Raise();
}

Routine HoldButton::Repeat()
{
    while (true) {
        Actions.Raise();
        co_await Seconds{static_cast<float>(_callDelay)};
    }
}
