#pragma once

#include <boost/describe.hpp>

/// What an attacker does to a defender that has survived.
enum class EndFightActionType {
    None,
    Move,
    PrivatizeEnemy, ///< Converts it.
};
BOOST_DESCRIBE_ENUM(EndFightActionType, None, Move, PrivatizeEnemy)
