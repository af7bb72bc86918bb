/*
 * Turns both directions into one call of AnimateTo, which runs a move, a scale or both with the
 * same delay, ease and duration.
 */
#include "framework/ui/popups/UIShowHideElement.h"

#include "engine/records/Enums.h"

void UIShowHideElement::Show(bool bFromHidden)
{
    // A hide still under way would otherwise end by making the element invisible again.
    Tween::StopAll(*this);
    setVisible(true);
    // Without `bFromHidden`, the slide goes on from wherever the item stands.
    if (_bMove && bFromHidden)
        Animated().setPosition(_hiddenPosition);
    AnimateTo(_shownPosition, _shownScale, [] {});
}

void UIShowHideElement::Hide(bool bFromShown)
{
    if (_bMove && bFromShown)
        Animated().setPosition(_shownPosition);
    AnimateTo(_hiddenPosition, _hiddenScale, [this] {
        if (_disableAfterHide)
            setVisible(false);
    });
}

// With both a move and a scale, `onComplete` runs once for each, so it must bear repeating.
void UIShowHideElement::AnimateTo(QPointF position, float scale, const std::function<void()>& onComplete)
{
    const Ease ease = ParseEnum<Ease>(_ease->toStdString()).value();
    const auto run = [&](const Tween& tween) {
        tween.SetDelay(_delay).SetEase(ease).InRealTime().OnComplete(onComplete);
    };
    if (_bMove)
        run(TweenPosition(Animated(), FromQt(position), _duration));
    if (_bScale)
        run(TweenScale(Animated(), scale, _duration));
}
