#pragma once

#include "engine/navigation/NavigationGraph.h"
#include "world/movement/AgentType.h"

class Fraction;

/// Keeps the terrain that a unit may enter in step with its owner's seafaring.
class AgentTypeSwitcher {
public:
    /// The kind that an agent of the given kind has under this owner.
    static AgentType Switch(const Fraction& fraction, AgentType agentType);

    static TagMask WalkMask(AgentType agentType);
    static bool IsShip(AgentType agentType);
};
