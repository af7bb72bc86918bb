/*
 * Runs the popup's two animations and keeps its content disabled during both. Showing darkens the
 * background and punches the box's scale; closing lightens the one and shrinks the other, then
 * destroys or hides the panel.
 */
#include "framework/ui/panels/PopupPanel.h"

namespace {

constexpr float DARKEN_SECONDS = 0.3F;
constexpr float POP_SECONDS = 0.5F;
constexpr float POP_SIZE = 0.2F;
constexpr int POP_VIBRATIONS = 3;
constexpr float SHRINK_SECONDS = 0.4F;
constexpr float LIGHTEN_SECONDS = 0.6F;

} // namespace

void PopupPanel::Awake()
{
    if (_closeButton)
        _closeButton->Clicked.Subscribe(*this, &PopupPanel::Close);
}

void PopupPanel::OnShowStart()
{
    setVisible(true);
    SetTakesInput(false);
    _background->setOpacity(0);
    TweenOpacity(*_background, _backgroundAlpha, DARKEN_SECONDS).InRealTime();

    const auto finish = [this] { OnShowFinish(); };
    if (!_scalableRect) {
        // With no box to pop, the same 0.5 seconds pass before the content takes input.
        Invoke(POP_SECONDS, finish);
        return;
    }
    const auto pop = [this](float progress) {
        _scalableRect->setScale(1 + POP_SIZE * Punch(progress, POP_VIBRATIONS, 1));
    };
    // An earlier close leaves the scale at 0, so it is set here before the animation's first step.
    pop(0);
    Animate(POP_SECONDS, pop).SetEase(Ease::Linear).InRealTime().OnComplete(finish);
}

void PopupPanel::OnShowFinish()
{
    SetTakesInput(true);
    Panel::OnShowFinish();
}

void PopupPanel::OnCloseStart()
{
    SetTakesInput(false);
    Tween::StopAll(*this);
    // The close ends with this tween, as its 0.6 seconds outlast the 0.4 of the shrinking.
    TweenOpacity(*_background, 0, LIGHTEN_SECONDS).InRealTime().OnComplete([this] { OnCloseFinish(); });
    if (_scalableRect)
        TweenScale(*_scalableRect, 0, SHRINK_SECONDS).SetEase(Ease::InBack).InRealTime();
    Panel::OnCloseStart();
}

void PopupPanel::OnCloseFinish()
{
    // Goes first, so that the manager's callback runs before the panel is destroyed or hidden.
    Panel::OnCloseFinish();
    _deleteOnClose ? Destroy() : setVisible(false);
}

void PopupPanel::SetTakesInput(bool takesInput)
{
    if (_innerCGroup)
        _innerCGroup->setEnabled(takesInput);
}
