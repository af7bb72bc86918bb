/*
 * Plays the ribbon as a chain of tweens: Show unrolls it while fading it in, and the end of the
 * unrolling calls Hide, which rolls it up and then makes it invisible.
 */
#include "interface/ads/UIAdBreakMessage.h"

#include "framework/text/Locale.h"

namespace {

constexpr float ROLLED_WIDTH = 52;
constexpr float OPEN_WIDTH = 620;
constexpr float HEIGHT = 250;
constexpr float ROLL_SECONDS = 0.75F;
constexpr float OPENING_DELAY = 0.3F;
constexpr float FADE_SECONDS = 0.45F;
constexpr float READING_SECONDS = 1;

} // namespace

void UIAdBreakMessage::Show(int a_amount)
{
    setVisible(true);
    setOpacity(0);
    _animationRect = QSizeF(ROLLED_WIDTH, HEIGHT);
    _rewardAmount->SetText(std::to_string(a_amount));
    _rewardText->SetText(Locale::GetText("SID_INTER_AD_WATCHED"));
    Unroll(OPEN_WIDTH).SetEase(Ease::OutBack).SetDelay(OPENING_DELAY).OnComplete([this] { Hide(); });
    TweenOpacity(*this, 1, FADE_SECONDS);
}

void UIAdBreakMessage::Hide()
{
    // The delay holds the ribbon as it is for 1 second before it rolls up, also when Hide is
    // called directly.
    Unroll(ROLLED_WIDTH).SetDelay(READING_SECONDS).OnComplete([this] { setVisible(false); });
}

Tween UIAdBreakMessage::Unroll(float width)
{
    return Animate(static_cast<float>(_animationRect->width()), width, ROLL_SECONDS,
                   [this](float now) { _animationRect = QSizeF(now, HEIGHT); });
}
