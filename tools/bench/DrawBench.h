#pragma once

#include "scenes/Game.h"

#include <boost/describe.hpp>

/// The fields are named as they are printed.
struct DrawFigures {
    float first_frame_ms = 0;
    float frame_ms_median = 0;
    float frame_ms_p95 = 0;
    float logic_ms_per_frame = 0;
    float peak_rss_mb = 0;
};
BOOST_DESCRIBE_STRUCT(DrawFigures, (), (first_frame_ms, frame_ms_median, frame_ms_p95, logic_ms_per_frame, peak_rss_mb))

/// Starts the game in a window as a player does, continues the data folder's save, lifts the fog and drags the map
/// about. It needs a WindowedApplication. `launchTime` is Stopwatch::RealNow() from before the process began.
DrawFigures MeasureDrawing(const GameOptions& options, double launchTime);
