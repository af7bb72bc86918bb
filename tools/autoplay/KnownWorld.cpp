/*
 * Answers which hexes are uncovered, which foreign units are in sight and how many steps lie
 * between hexes. WalkFrom searches breadth first over unlocked hexes that CanCross admits, and
 * takes no notice of units in the way.
 */
#include "autoplay/KnownWorld.h"

#include "civilisations/fraction/Fraction.h"
#include "civilisations/technology/FractionProgress.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/units/Unit.h"

#include <algorithm>

bool KnownWorld::IsKnown(const HexDestination& hex)
{
    return hex.HexNeighbor().IsUnlocked();
}

bool KnownWorld::BordersFog(const HexDestination& hex)
{
    return !std::ranges::all_of(hex.HexNeighbor().Neighbors(), &HexNeighbor::IsUnlocked);
}

KnownWorld::Walk KnownWorld::WalkFrom(HexDestination& start) const
{
    Walk walk{{&start}, {{&start, 0}}};
    // Reached is both the queue and the result. It grows inside the loop, hence the index:
    // push_back may move the storage, while the reference below is to the hex itself.
    for (size_t next = 0; next < walk.Reached.size(); ++next) {
        const HexDestination& hex = *walk.Reached[next];
        const int steps = walk.Steps[&hex] + 1;
        for (const HexNeighbor* neighbor : hex.HexNeighbor().Neighbors()) {
            HexDestination& other = neighbor->HexDestination();
            // try_emplace succeeds just once per hex, so the first and shortest count of steps
            // stays.
            if (IsKnown(other) && CanCross(other) && walk.Steps.try_emplace(&other, steps).second)
                walk.Reached.push_back(&other);
        }
    }
    return walk;
}

std::vector<Unit*> KnownWorld::StrangersNear(const HexDestination& hex, int rings) const
{
    std::vector<Unit*> strangers;
    for (const HexNeighbor* near : hex.HexNeighbor().GetHexesInRange(rings)) {
        Unit* occupant = near->HexDestination().Occupant();
        if (occupant && near->IsUnlocked() && !occupant->BelongsTo(_human))
            strangers.push_back(occupant);
    }
    return strangers;
}

bool KnownWorld::CanCross(const HexDestination& hex) const
{
    // Water opens up with the human's progress, each kind by its own flag.
    switch (hex.HexCreator().CellType()) {
    case CellType::Shallow: return _human.Progress().ShallowMove();
    case CellType::Sea: return _human.Progress().SeaMove();
    case CellType::Ocean: return _human.Progress().OceanMove();
    default: return hex.CanHaveGroundUnit();
    }
}
