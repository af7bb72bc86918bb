#pragma once

#include "engine/records/SerializableDictionary.h"
#include "world/units/UnitSettings.h"

/// Every kind of unit.
struct UnitsContainer {
    float UnitsRandomDamage = 0; ///< How far a blow may stray from the unit's attack, in percent.
    SerializableDictionary<UnitType, const UnitSettings*> Units;
};
BOOST_DESCRIBE_STRUCT(UnitsContainer, (), (UnitsRandomDamage, Units))
