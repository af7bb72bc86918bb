#pragma once

#include "civilisations/cultures/FractionType.h"
#include "world/units/UnitInfo.h"

#include <string>

class Unit;

/// A unit in the save.
struct SerializableUnit {
    std::string ID;
    ::UnitType UnitType = ::UnitType::None;
    FractionType CultureType = FractionType::None; ///< Its owner's.
    std::string CityId;                            ///< The hex of its home city, if it has one.
    std::string HexId;
    UnitInfo Info;

    static SerializableUnit Of(const Unit& unit);
};
BOOST_DESCRIBE_STRUCT(SerializableUnit, (), (ID, UnitType, CultureType, CityId, HexId, Info))
