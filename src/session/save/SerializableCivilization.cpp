/*
 * Copies a live city into a plain record for the save. Pointers to units and hexes are replaced by
 * their IDs, since pointers would mean nothing once the scene is gone.
 */
#include "session/save/SerializableCivilization.h"

#include "civilisations/cities/CityModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/units/Unit.h"

SerializableCity SerializableCity::Of(const CityModifier& city)
{
    SerializableCity record{.HexID = city.HexID(),
                            .Name = city.Name(),
                            .IsBarbarians = city.IsBarbarians(),
                            .IncomeMultiplier = city.IncomeMultiplier(),
                            .IsIncomeFrozen = city.IsIncomeFrozen()};
    for (const Unit* unit : city.CityArmy().Army())
        record.Units.push_back(unit->ID());
    // RestoreCity in PlayersSetup.cpp looks these IDs up again on the loaded map.
    for (const HexNeighbor* hex : city.Territory())
        record.Territory.push_back(hex->ModifiableHex().HexCreator().ID());
    return record;
}
