#pragma once

#include "engine/records/SerializableDictionary.h"

#include <string>

/// What the barbarians remember between steps, by the ID of each camp's hex.
struct BarbariansData {
    SerializableDictionary<std::string, int> CitiesLastSpawnUnitData; ///< Part of the file's form; always empty.
    SerializableDictionary<std::string, int> CitiesNextSpawnCooldown; ///< Steps left until the camp may spawn.
};
BOOST_DESCRIBE_STRUCT(BarbariansData, (), (CitiesLastSpawnUnitData, CitiesNextSpawnCooldown))
