#pragma once

#include "engine/scene/Component.h"

class HexDestination;
class HexNeighbor;

/// Lifts the fog from a hex and from the rings around it.
class HexUnlocker final : public Component {
public:
    void UnlockRange(HexDestination& centre, int range);
    void UnlockRange(HexNeighbor& centre, int range);
};
