#pragma once

#include "civilisations/ai/AIType.h"
#include "engine/maths/Curve.h"
#include "engine/records/SerializableDictionary.h"
#include "framework/utilities/MinMaxValue.h"

#include <array>

struct AISettings {
    int OneTurnCityProcessIterationsCount = 2; ///< Passes over its cities that a computer player makes in a step.
};
BOOST_DESCRIBE_STRUCT(AISettings, (), (OneTurnCityProcessIterationsCount))

/// One difficulty. Chances are percentages.
struct AITypeSettings {
    static constexpr std::array OPTIONAL_FIELDS{"PointsCompare", "AFKUnitSpawnChance"};

    ::AIType AIType = ::AIType::Light;

    /// By step number: the share of the human's points that a computer player aims at once it has been overtaken.
    Curve TargetPointsDomination;
    Curve TargetPointsGlory;
    MinMaxValue ExtraPointsPerTrun; ///< The least by which its target rises each step.

    float PointsCompare = 3; ///< After this many steps ahead of the human, its cities may hire spare units.
    float AFKUnitSpawnChance = 50;
    float SpawnWaterUnitChance = 0;

    float ApplyOfferChance = 0; ///< To accept the human's offer.
    float DiplomacyChance = 0;  ///< To make one, each step.
};
BOOST_DESCRIBE_STRUCT(AITypeSettings, (),
                      (AIType, TargetPointsDomination, TargetPointsGlory, ExtraPointsPerTrun, PointsCompare,
                       AFKUnitSpawnChance, SpawnWaterUnitChance, ApplyOfferChance, DiplomacyChance))

struct BarbariansAITypeSettings {
    MinMaxValue CooldownForUnitSpawn; ///< In steps.
    int MaxCityUnitsCount = 3;
    float WaterUnitSpawnChance = 25;
};
BOOST_DESCRIBE_STRUCT(BarbariansAITypeSettings, (), (CooldownForUnitSpawn, MaxCityUnitsCount, WaterUnitSpawnChance))

struct AITypesContainer {
    SerializableDictionary<AIType, AITypeSettings> AITypes;
    SerializableDictionary<AIType, BarbariansAITypeSettings> AITypesBarbarians;
};
BOOST_DESCRIBE_STRUCT(AITypesContainer, (), (AITypes, AITypesBarbarians))
