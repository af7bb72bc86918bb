/*
 * Listens to the enclosing Pressable and turns its down, up and leave signals into scale tweens on
 * one target. They share ScaleTo, which stops the running tween before it starts the next and
 * takes each share of the rest scale.
 */
#include "framework/ui/buttons/UIButtonAnimation.h"

namespace {

constexpr float OVERSHOOT_SHARE = 0.6F; ///< Of the release's time.
constexpr float SPRING_BACK_SECONDS = 0.1F;
constexpr double AT_REST_SQUARED = 0.00001;

} // namespace

void UIButtonAnimation::Awake()
{
    Pressable* button = Enclosing<Pressable>();
    if (!button)
        throw std::logic_error("A button animation must be inside something that can be pressed");
    button->WentDown.Subscribe(*this, &UIButtonAnimation::OnPointerDown);
    button->CameUp.Subscribe(*this, &UIButtonAnimation::OnPointerUp);
    button->WasLeft.Subscribe(*this, &UIButtonAnimation::OnPointerExit);
    if (!_transformToScale)
        _transformToScale = button;
    _restScale = _bSetStartScale ? _startScale : static_cast<float>(_transformToScale->scale());
}

void UIButtonAnimation::OnPointerDown()
{
    _isDown = true;
    PointerDown();
}

void UIButtonAnimation::OnPointerUp()
{
    // If the pointer's exit has already sprung the target back, the flag is clear and the release
    // animates nothing.
    if (std::exchange(_isDown, false))
        PointerUp();
}

void UIButtonAnimation::PointerDown()
{
    ScaleTo(_pressScalePerc, _pressDurationSec).InRealTime();
}

void UIButtonAnimation::PointerUp()
{
    _currentTween.Stop();
    if (!_isScaleUp)
        return;
    // With the defaults it grows to 1.03 of the rest scale in 0.18 s, then settles at 1 in the
    // remaining 0.12 s.
    ScaleTo(_releaseScalePerc, _releaseDurationSec * OVERSHOOT_SHARE).InRealTime().OnComplete([this] {
        ScaleTo(1, _releaseDurationSec * (1 - OVERSHOOT_SHARE)).InRealTime();
    });
}

void UIButtonAnimation::OnPointerExit()
{
    // An exit counts only when the scale is more than about 0.0022 from rest. Otherwise _isDown
    // stays set, and the release still plays its own animation.
    const double offRest = _transformToScale->scale() - _restScale;
    if (!_isDown || 2 * offRest * offRest <= AT_REST_SQUARED)
        return;
    _isDown = false;
    ScaleTo(1, SPRING_BACK_SECONDS);
}

Tween UIButtonAnimation::ScaleTo(float share, float seconds)
{
    _currentTween.Stop();
    _currentTween = TweenScale(*_transformToScale, _restScale * share, seconds);
    return _currentTween;
}
