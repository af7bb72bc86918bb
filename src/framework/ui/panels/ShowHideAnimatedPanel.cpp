/*
 * Drives one number, openness, between 0 and 1, and derives visibility from it. Show and Hide
 * start the movement and then let the base tell the listeners, so those hear of the change before
 * the movement ends.
 */
#include "framework/ui/panels/ShowHideAnimatedPanel.h"

void ShowHideAnimatedPanel::Show()
{
    setVisible(true);
    setEnabled(true);
    MoveTo(1, ShowFinished);
    ShowHidePanel::Show();
}

void ShowHideAnimatedPanel::Hide()
{
    setEnabled(false);
    MoveTo(0, HideFinished);
    ShowHidePanel::Hide();
}

void ShowHideAnimatedPanel::Rebind()
{
    _movement.Stop();
    SetOpenness(0);
}

void ShowHideAnimatedPanel::UpdateAniamation()
{
    Animate(static_cast<float>(_duration), [this](float progress) { _pulse = Punch(progress, 1, 0); }).InRealTime();
}

void ShowHideAnimatedPanel::Initialize()
{
    // The exchange returns the old flag, so only the first call gets past this line.
    if (std::exchange(_isInitialized, true))
        return;
    // Set before the openness, because SetOpenness reads IsShown to decide on visibility.
    SetIsShown(_shownOnStart);
    SetOpenness(_shownOnStart ? 1 : 0);
}

void ShowHideAnimatedPanel::SetBool(const char* name, bool value, bool isShown)
{
    setProperty(name, value);
    SetIsShown(isShown);
}

// `finished` is kept by reference until the movement ends, so it must be a member, as it is in
// both callers.
void ShowHideAnimatedPanel::MoveTo(qreal openness, const CallbackList<>& finished)
{
    _movement.Stop();
    // Starts from the present openness: a Hide at 0.6 goes from 0.6 to 0, and still takes the full
    // duration.
    _movement = Animate(*_openness, openness, static_cast<float>(_duration), [this](qreal now) { SetOpenness(now); })
                    .SetEase(Ease::OutCubic)
                    .InRealTime()
                    .OnComplete([&finished] { finished.Raise(); });
}

void ShowHideAnimatedPanel::SetOpenness(qreal openness)
{
    _openness = openness;
    setVisible(openness > 0 || _movement.IsRunning() || IsShown());
}
