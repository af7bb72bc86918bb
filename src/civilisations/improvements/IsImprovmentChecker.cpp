/*
 * Sorts types by exclusion: those listed are not working buildings, and the rest are.
 */
#include "civilisations/improvements/IsImprovmentChecker.h"

#include "world/hexes/HexCreator.h"

bool IsImprovmentChecker::Check(InteractionActionType type)
{
    using enum InteractionActionType;
    switch (type) {
    case None:
    case Remove:
    case Looting:
    case Privatize:
    case ClearResource:
    case DestroyedWater:
    case DestroyedGround:
    case Ruins: return false;
    // A newly added type counts as a building until it is listed above.
    default: return true;
    }
}

bool IsImprovmentChecker::Check(const HexCreator& hex)
{
    return Check(hex.BuildingType());
}
