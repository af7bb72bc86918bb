#pragma once

#include "engine/assets/Sprite.h"
#include "world/combat/FightStyle.h"
#include "world/movement/AgentType.h"

#include <array>

/// What a unit's object is built from.
struct UnitTemplate {
    ModelName Model;
    ModelName Boat; ///< Carries a land unit over water. A ship has none.
    ::AgentType AgentType = ::AgentType::Ground;
    const FightStyle* Fight = nullptr;
    bool LeavesWreck = false;        ///< Dies as a wreck that fades at once, and not as a body that lies a while.
    float DieDuration = 0;           ///< Seconds from its death until the body starts to fade.
    float DieDurationOfHappines = 2; ///< Seconds of each half of the cheering exit.

    static constexpr std::array OPTIONAL_FIELDS{"LeavesWreck", "DieDurationOfHappines"};
};
BOOST_DESCRIBE_STRUCT(UnitTemplate, (),
                      (Model, Boat, AgentType, Fight, LeavesWreck, DieDuration, DieDurationOfHappines))
