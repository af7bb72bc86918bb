#pragma once

#include <boost/describe.hpp>

/// Whether a unit walks up to its target or shoots from where it stands.
enum class AttackType {
    Melee,
    Range,
};
BOOST_DESCRIBE_ENUM(AttackType, Melee, Range)
