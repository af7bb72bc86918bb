/*
 * Computes a city's territory ring by ring, marks its hexes with owner and city, and frees those
 * that fell out of it. UpdateBorders does the whole path, while Replace alone serves a territory
 * that is already known.
 */
#include "civilisations/cities/CityBorders.h"

#include "civilisations/cities/CityModifier.h"
#include "framework/utilities/ListSupport.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/visuals/HexBounce.h"

#include <utility>

namespace {

FractionHexModifier& MarkerOf(const HexNeighbor& hex)
{
    return hex.ModifiableHex().FractionHexModifier();
}

} // namespace

void CityBorders::UpdateBorders(int depth, Hexes& cityHexes, CityModifier& city, bool withBounce)
{
    Replace(cityHexes, FindTerritory(depth, city), city);
    if (withBounce)
        Bounce(cityHexes, city);
}

void CityBorders::Replace(Hexes& cityHexes, Hexes territory, CityModifier& city)
{
    Hexes lost = std::exchange(cityHexes, std::move(territory));
    // Only hexes that still carry this city's mark are freed; one that another city has taken in
    // the meantime keeps its new owner.
    std::erase_if(lost, [&](HexNeighbor* hex) { return Contains(cityHexes, hex) || MarkerOf(*hex).City() != &city; });

    for (const HexNeighbor* hex : lost) {
        MarkerOf(*hex).SetOwner(nullptr, nullptr);
        hex->ModifiableHex().HexCreator().SetBuildState(false);
    }
    for (const HexNeighbor* hex : cityHexes) {
        if (MarkerOf(*hex).City() != &city)
            MarkerOf(*hex).SetOwner(city.Owner(), &city);
    }

    // The lines are redrawn after all the marks are set, so no hex is drawn beside an outdated
    // owner.
    std::ranges::for_each(lost, &HexNeighbor::UpdateBorders);
    std::ranges::for_each(cityHexes, &HexNeighbor::UpdateBorders);
}

CityBorders::Hexes CityBorders::FindTerritory(int depth, const CityModifier& city)
{
    Hexes territory;
    Hexes seen{&city.Modifiable().HexNeighbor()};
    size_t next = 0;
    for (int ring = 0; ring <= depth; ++ring) {
        // The end of the ring is fixed before the list grows. At depth 1, the centre is ring 0 and
        // its neighbours ring 1; their own neighbours are listed but not visited.
        for (const size_t ringEnd = seen.size(); next < ringEnd; ++next) {
            HexNeighbor* hex = seen[next];
            const FractionHexModifier& marker = MarkerOf(*hex);
            // Skipping here also leaves out the neighbours, so growth cannot pass through foreign
            // land.
            if (marker.Owner() && marker.Owner() != city.Owner())
                continue;
            if (!marker.City() || marker.City() == &city)
                territory.push_back(hex);
            for (HexNeighbor* neighbor : hex->Neighbors()) {
                if (!Contains(seen, neighbor))
                    seen.push_back(neighbor);
            }
        }
    }
    return territory;
}

void CityBorders::Bounce(const Hexes& territory, const CityModifier& city)
{
    const Vec3 centre = city.Object().Position();
    for (const HexNeighbor* hex : territory) {
        const float delay = DISTANCE_DELAY_MULTIPLIER * glm::distance(centre, hex->Object().Position());
        hex->ModifiableHex().HexBounce().BounceUp(delay);
    }
}
