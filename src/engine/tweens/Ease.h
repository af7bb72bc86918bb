#pragma once

#include <boost/describe.hpp>

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutCubic, OutCirc, InBack, OutBack };
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutCubic, OutCirc, InBack,
                    OutBack)

/// Maps a progress from 0 to 1 onto the curve.
float Eased(Ease ease, float progress);
