/*
 * Blends colours and turns them grey without keeping any state.
 */
#pragma once

#include "engine/maths/Color.h"
#include "engine/maths/Maths.h"

/// Colour changes, channel by channel.
class MaterialChanger {
public:
    static Color MoveTowards(Color origin, Color target, float speed)
    {
        return {::MoveTowards(origin.R, target.R, speed), ::MoveTowards(origin.G, target.G, speed),
                ::MoveTowards(origin.B, target.B, speed), ::MoveTowards(origin.A, target.A, speed)};
    }

    // The speed is the share of the way to the target, and 1.5 counts as 1.
    static Color Lerp(Color origin, Color target, float speed) { return Mix(origin, target, Clamp01(speed)); }

    /// The multiplier weighs the blue channel only.
    static Color ToGrayScale(Color color, float multiplier)
    {
        // With a multiplier of 1 the weights add up to 1, so white stays white. The result is
        // opaque whatever the colour's alpha was.
        const float grey = 0.299F * color.R + 0.587F * color.G + 0.114F * color.B * multiplier;
        return {grey, grey, grey, 1};
    }
};
