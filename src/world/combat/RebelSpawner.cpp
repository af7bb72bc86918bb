/*
 * Puts rebels on random free land hexes near a city until the limit is reached or the candidates
 * run out.
 */
#include "world/combat/RebelSpawner.h"

#include "civilisations/cities/CityModifier.h"
#include "engine/assets/Assets.h"
#include "framework/utilities/ListSupport.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/units/UnitSpawner.h"

namespace {

const Tuning<RebelSpawnerSettings> SETTINGS("scene/RebelSpawner");

constexpr int RINGS = 2;

} // namespace

void RebelSpawner::SpawnRebels(const CityModifier& city, Fraction& civilization)
{
    HexDestination& centre = city.HexDestination();
    std::vector<HexNeighbor*> candidates = centre.HexNeighbor().GetHexesInRange(RINGS);
    int spawned = 0;
    for (const HexNeighbor* candidate : ListSupport::RandomizeList(candidates)) {
        HexDestination& hex = candidate->HexDestination();
        // The city's own hex is ruled out even if no unit stands on it.
        if (&hex == &centre || hex.IsOccupated() || !hex.CanHaveGroundUnit() ||
            hex.HexCreator().CellType() == CellType::None)
            continue;
        _unitSpawner->Spawn(UnitType::Rebel, hex, _unitSpawner->DefaultEuler(), civilization, nullptr);
        // The count is raised before the comparison, so it is at least 1 here. A setting of 3
        // stops after the third rebel, while 0 or less never matches and every suitable hex gets
        // one.
        if (++spawned == SETTINGS->RebelsCount)
            return;
    }
}
