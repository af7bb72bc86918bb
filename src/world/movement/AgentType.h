#pragma once

#include <boost/describe.hpp>

/// The terrain a unit may enter. The Ground kinds are land units, the Water kinds are ships.
enum class AgentType {
    Ground,
    GroundShallow,
    GroundOcean,
    WaterShallow,
    WaterOcean,
    GroundSea,
    WaterSea,
};
BOOST_DESCRIBE_ENUM(AgentType, Ground, GroundShallow, GroundOcean, WaterShallow, WaterOcean, GroundSea, WaterSea)
