#pragma once

#include <boost/describe.hpp>

/// The upgrade lines. A civilisation hires from a line, at the level it has reached there.
enum class UnitProgressionType {
    MeeleAttack,
    MeleeDefence,
    Shooters,
    Cavalery,
    Artellery,
    Ships,
    None,
    Rebel,
    Spy,
    Priest,
};
BOOST_DESCRIBE_ENUM(UnitProgressionType, MeeleAttack, MeleeDefence, Shooters, Cavalery, Artellery, Ships, None, Rebel,
                    Spy, Priest)
