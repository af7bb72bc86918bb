/*
 * Numbers the kinds of unit by position, from None at 0 to Caravel at 25, so inserting a kind in
 * the middle would shift the saved numbers after it.
 */
#pragma once

#include <boost/describe.hpp>

/// The kinds of unit. Saved as numbers, so the order never changes.
enum class UnitType {
    None,
    Base,
    Warrior,
    Archer,
    Berserk,
    Hoplite,
    Immortal,
    Jaguar,
    Legioner,
    Priest,
    Rebel,
    Samurai,
    Spearman,
    Spy,
    Swordman,
    Galley,
    Horseman,
    Catapult,
    Crossbowman,
    Guard,
    Knight,
    TeutonicKnight,
    Elephant,
    ChinaTiger,
    Trebuchet,
    Caravel,
};
// A new kind must be listed here too, as EnumName supplies the names of unit objects.
BOOST_DESCRIBE_ENUM(UnitType, None, Base, Warrior, Archer, Berserk, Hoplite, Immortal, Jaguar, Legioner, Priest, Rebel,
                    Samurai, Spearman, Spy, Swordman, Galley, Horseman, Catapult, Crossbowman, Guard, Knight,
                    TeutonicKnight, Elephant, ChinaTiger, Trebuchet, Caravel)
