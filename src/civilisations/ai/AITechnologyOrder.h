#pragma once

#include "civilisations/ai/AIType.h"
#include "engine/records/SerializableDictionary.h"
#include "session/setup/MapType.h"

#include <vector>

struct TechnologyInfo;

/// Computer players do not research: they are given each technology at a set step number.
struct AITechnologyOrder {
    SerializableDictionary<int, const TechnologyInfo*> TechnologiesTrun;
};
BOOST_DESCRIBE_STRUCT(AITechnologyOrder, (), (TechnologiesTrun))

/// Schedules of which one is drawn.
struct OrderContainer {
    std::vector<const AITechnologyOrder*> Orders;
};
BOOST_DESCRIBE_STRUCT(OrderContainer, (), (Orders))

struct TechnologyOrderPresset {
    SerializableDictionary<MapType, OrderContainer> Pressets;
};
BOOST_DESCRIBE_STRUCT(TechnologyOrderPresset, (), (Pressets))

struct AITechnologyOrderContainer {
    SerializableDictionary<AIType, TechnologyOrderPresset> Pressets;
    SerializableDictionary<AIType, TechnologyOrderPresset> PressetsBarbarians;
};
BOOST_DESCRIBE_STRUCT(AITechnologyOrderContainer, (), (Pressets, PressetsBarbarians))
