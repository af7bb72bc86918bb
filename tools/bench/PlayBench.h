#pragma once

#include "scenes/Game.h"

#include <boost/describe.hpp>

/// The fields are named as they are printed.
struct PlayFigures {
    std::string seed;
    int hexes = 0;
    int turns = 0;
    int civilisations_left = 0;
    float cpu_ms_per_turn = 0;
    float wait_s_median = 0;
    float wait_s_p95 = 0;
    float save_ms = 0;
    float load_ms = 0;
};
BOOST_DESCRIBE_STRUCT(PlayFigures, (),
                      (seed, hexes, turns, civilisations_left, cpu_ms_per_turn, wait_s_median, wait_s_p95, save_ms,
                       load_ms))

enum class MapSize { Largest, Fourfold };

/// Plays six civilisations on Hard without a window, and leaves the save in the data folder.
/// The test player often loses early there, so the game is that of the first seed, from the given one up, that lasts.
PlayFigures MeasurePlay(GameOptions options, MapSize size, int turns);
