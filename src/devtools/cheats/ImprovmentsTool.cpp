/*
 * Scans the hexes of a city's territory and collects the improvement of each one whose building
 * type is in a fixed first-tier list.
 */
#include "devtools/cheats/ImprovmentsTool.h"

#include "civilisations/cities/CityModifier.h"
#include "framework/utilities/ListSupport.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"

bool ImprovmentsTool::HasImprovments(const CityModifier& cityModifier, std::vector<ImprovmentModifier*>& improvments)
{
    using enum InteractionActionType;
    constexpr std::array FIRST_TIER{Lamber,   Mine,   Farm,   PastureCows, PastureSheeps, Fishing, Library,
                                    Windmill, Market, Temple, Harbor,      Dock,          Barn,    Mill};
    for (const HexNeighbor* place : cityModifier.Territory()) {
        const ModifiableHex& hex = place->ModifiableHex();
        if (Contains(FIRST_TIER, hex.HexCreator().BuildingType()))
            improvments.push_back(&hex.ImprovmentModifier());
    }
    // Entries the caller put in beforehand count too: a list that arrives with one gives true even
    // if the territory adds none.
    return !improvments.empty();
}
