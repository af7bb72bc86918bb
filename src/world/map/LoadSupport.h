#pragma once

#include "civilisations/cultures/FractionType.h"
#include "engine/records/SerializableDictionary.h"

#include <memory>
#include <string>

class Fraction;
class HexDestination;
struct SessionData;

/// What the map loader hands to the session: the tables by which saved IDs become live objects.
struct LoadSupport {
    SerializableDictionary<std::string, HexDestination*> HexPairs;     ///< In the order of the map's record.
    SerializableDictionary<FractionType, Fraction*> CivilizationPairs; ///< Filled while a save is restored.
    std::shared_ptr<const ::SessionData> SessionData;                  ///< Null for a new game.
};
