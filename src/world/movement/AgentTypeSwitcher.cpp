/*
 * Derives a unit's agent type from its owner's progress, and from that type the graph tags it may
 * walk on. Switch keeps ships as ships and land units as land units, changing only how far out
 * they may go.
 */
#include "world/movement/AgentTypeSwitcher.h"

#include "civilisations/fraction/Fraction.h"
#include "civilisations/technology/FractionProgress.h"
#include "world/hexes/CellType.h"

AgentType AgentTypeSwitcher::Switch(const Fraction& fraction, AgentType agentType)
{
    const FractionProgress& progress = fraction.Progress();
    const bool isShip = IsShip(agentType);
    // The widest reach is tested first, so the best progress wins. A WaterOcean ship stays one
    // under any owner, while a GroundOcean unit whose owner has no seafaring falls back to Ground.
    if (agentType == AgentType::WaterOcean || progress.OceanMove())
        return isShip ? AgentType::WaterOcean : AgentType::GroundOcean;
    if (progress.SeaMove())
        return isShip ? AgentType::WaterSea : AgentType::GroundSea;
    if (progress.ShallowMove())
        return isShip ? AgentType::WaterShallow : AgentType::GroundShallow;
    return isShip ? agentType : AgentType::Ground;
}

TagMask AgentTypeSwitcher::WalkMask(AgentType agentType)
{
    constexpr TagMask LAND = 1U << LAND_TAG;
    // The water masks leave land out: ships use them as they are, and land units add LAND.
    constexpr TagMask UP_TO_SHALLOW = 1U << SHALLOW_TAG;
    constexpr TagMask UP_TO_SEA = UP_TO_SHALLOW | 1U << SEA_TAG;
    constexpr TagMask UP_TO_OCEAN = UP_TO_SEA | 1U << OCEAN_TAG;
    switch (agentType) {
    case AgentType::Ground: return LAND;
    case AgentType::GroundShallow: return LAND | UP_TO_SHALLOW;
    case AgentType::GroundSea: return LAND | UP_TO_SEA;
    case AgentType::GroundOcean: return LAND | UP_TO_OCEAN;
    case AgentType::WaterShallow: return UP_TO_SHALLOW;
    case AgentType::WaterSea: return UP_TO_SEA;
    case AgentType::WaterOcean: return UP_TO_OCEAN;
    }
    // Reached only by a value outside the enum, which may enter nothing.
    return 0;
}

bool AgentTypeSwitcher::IsShip(AgentType agentType)
{
    return agentType == AgentType::WaterShallow || agentType == AgentType::WaterSea ||
           agentType == AgentType::WaterOcean;
}
