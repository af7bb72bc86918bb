#pragma once

#include "civilisations/statuses/FractionStatusType.h"
#include "engine/core/Handle.h"
#include "engine/records/SerializableDictionary.h"

#include <string>

class HexDestination;

/// A status as one civilisation carries it.
struct FractionStatusData {
    FractionStatusType Type = FractionStatusType::GreatRuler;
    int RemainingTurns = 0;
    std::string Name;
    /// The centres of the burning cities, by hex ID. Only the IDs survive a save.
    SerializableDictionary<std::string, Handle<HexDestination>> TargetHexes;
};
BOOST_DESCRIBE_STRUCT(FractionStatusData, (), (Type, RemainingTurns, Name, TargetHexes))
