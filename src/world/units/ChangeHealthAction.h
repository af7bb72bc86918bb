#pragma once

#include <boost/describe.hpp>

/// What a change of health did to a unit.
enum class ChangeHealthAction {
    None, ///< Still alive, or nothing changed.
    Die,
    Rebrith,  ///< Spent its second life.
    KillBack, ///< Died, and takes its opponent along.
    CanDontTakeBackDamage,
};
BOOST_DESCRIBE_ENUM(ChangeHealthAction, None, Die, Rebrith, KillBack, CanDontTakeBackDamage)
