/*
 * Unlocks each hex that GetHexesInRange returns for a centre; the HexDestination overload only
 * forwards to the HexNeighbor one.
 */
#include "world/map/HexUnlocker.h"

#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"

void HexUnlocker::UnlockRange(HexDestination& centre, int range)
{
    UnlockRange(centre.HexNeighbor(), range);
}

void HexUnlocker::UnlockRange(HexNeighbor& centre, int range)
{
    for (HexNeighbor* hex : centre.GetHexesInRange(range))
        hex->SetLocked(false);
}
