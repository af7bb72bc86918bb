/*
 * Flattens a unit into a save record that names its owner by culture and its places by hex ID.
 */
#include "session/save/SerializableUnit.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/units/Unit.h"

SerializableUnit SerializableUnit::Of(const Unit& unit)
{
    // An empty CityId marks a unit without a home city; RestoreUnit turns it back into a null
    // city.
    return {
        .ID = unit.ID(),
        .UnitType = unit.Type(),
        .CultureType = unit.Owner().CultureType(),
        .CityId = unit.CityOwner() ? unit.CityOwner()->HexID() : "",
        .HexId = unit.OccupatedHex().HexCreator().ID(),
        .Info = unit.GetUnitInfo(),
    };
}
