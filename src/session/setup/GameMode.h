#pragma once

#include <boost/describe.hpp>

/// Saved as a number.
enum class GameMode {
    None,       ///< To be drawn when the game starts.
    Domination, ///< The last civilisation standing wins.
    Glory,      ///< The most points after a set number of turns win.
};
BOOST_DESCRIBE_ENUM(GameMode, None, Domination, Glory)
