/*
 * Gathers unoccupied land around a hex, widening the range until enough is found.
 */
#include "world/hexes/FreeLand.h"

#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"

namespace {

constexpr int WIDEST_SEARCH = 3;

} // namespace

std::vector<HexDestination*> FindFreeLand(const HexDestination& centre, int wanted)
{
    std::vector<HexDestination*> land;
    for (int range = 0; range <= WIDEST_SEARCH && std::ssize(land) < wanted; ++range) {
        // Each pass collects its whole range afresh. The result may hold more hexes than wanted,
        // or fewer after the widest pass. A `wanted` of 0 or less gives an empty list.
        land.clear();
        for (const HexNeighbor* neighbor : centre.HexNeighbor().GetHexesInRange(range)) {
            HexDestination& hex = neighbor->HexDestination();
            if (!hex.IsOccupated() && hex.CanHaveGroundUnit())
                land.push_back(&hex);
        }
    }
    return land;
}
