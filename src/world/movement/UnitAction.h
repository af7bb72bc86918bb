#pragma once

#include <boost/describe.hpp>

/// What an order to a hex comes to.
enum class UnitAction {
    Move,
    Attack,
    None,
    AttackCity,
};
BOOST_DESCRIBE_ENUM(UnitAction, Move, Attack, None, AttackCity)
