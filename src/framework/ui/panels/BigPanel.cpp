/*
 * Turns the group's input off for as long as either fade runs, and lets the end of each fade call
 * the finish step that opens the panel to requests again.
 */
#include "framework/ui/panels/BigPanel.h"

namespace {

constexpr float FADE_SECONDS = 0.4F;

} // namespace

void BigPanel::Start()
{
    if (_closeButton)
        _closeButton->Clicked.Subscribe(*this, &BigPanel::Close);
}

void BigPanel::OnShowStart()
{
    setVisible(true);
    _cGroup->setEnabled(false);
    _cGroup->setOpacity(0);
    TweenOpacity(*_cGroup, 1, FADE_SECONDS).OnComplete([this] { OnShowFinish(); });
}

void BigPanel::OnShowFinish()
{
    _cGroup->setEnabled(true);
    Panel::OnShowFinish();
}

void BigPanel::OnCloseStart()
{
    _cGroup->setEnabled(false);
    TweenOpacity(*_cGroup, 0, FADE_SECONDS).OnComplete([this] { OnCloseFinish(); });
    // The manager is told while the fade is still running.
    Panel::OnCloseStart();
}
