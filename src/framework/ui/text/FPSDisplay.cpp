/*
 * Adds up frames and real time until the interval is full, then writes the average and starts
 * again from zero. The frame that does the writing adds neither its count nor its time.
 */
#include "framework/ui/text/FPSDisplay.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

namespace {

Color ColorOf(int framesPerSecond)
{
    constexpr int PLAYABLE = 15;
    constexpr int SMOOTH = 25;
    constexpr Color RED{1, 0, 0};
    constexpr Color YELLOW{1, 0.92156863F, 0.015686275F};
    constexpr Color GREEN{0, 1, 0};
    if (framesPerSecond < PLAYABLE)
        return RED;
    return framesPerSecond < SMOOTH ? YELLOW : GREEN;
}

} // namespace

void FPSDisplay::Update()
{
    if (ElapsedTime < _measureInterval) {
        ++FramesCount;
        ElapsedTime += Time::RealDelta();
        return;
    }
    // 30 frames in 0.5 seconds give 60. The fraction is dropped before the colour is chosen, so
    // 24.9 becomes 24 and is yellow.
    const int framesPerSecond = TruncateToInt(static_cast<float>(FramesCount) / ElapsedTime);
    _textLabel->SetText(fmt::format("{0} FPS", framesPerSecond));
    _textLabel->SetColor(ColorOf(framesPerSecond));
    ElapsedTime = 0;
    FramesCount = 0;
}
