#pragma once

#include "civilisations/ai/BarbariansData.h"
#include "civilisations/wonders/MiracleData.h"
#include "session/events/EventsData.h"
#include "session/save/SerializableCivilization.h"
#include "session/save/SerializableDiplomacy.h"
#include "session/save/SerializableUnit.h"
#include "session/setup/GameMode.h"
#include "session/setup/MapType.h"
#include "world/map/MapData.h"

#include <array>
#include <vector>

/// A whole session as it is saved: the map, then everyone on it.
struct SessionData : MapData {
    std::vector<SerializableCivilization> AliveCivilizations; ///< The human's first.
    std::vector<SerializableCivilization> DefeetCivilizations;
    SerializableCivilization Neutral;
    std::vector<SerializableUnit> Units;
    SerializableDiplomacy Diplomacy;
    ::BarbariansData BarbariansData;
    SerializableMiracle MiracleData;
    int CurrentTurn = 0;
    int PreSteps = 0;
    ::GameMode GameMode = ::GameMode::None;
    ::MapType MapType = ::MapType::None;
    int MapIndex = 0;
    ::EventsData EventsData;

    static constexpr std::array LATER_FIELDS{"EventsData"};

    /// The running session, taken within one frame so that all of its parts agree.
    static SessionData OfSession();
};
BOOST_DESCRIBE_STRUCT(SessionData, (MapData),
                      (AliveCivilizations, DefeetCivilizations, Neutral, Units, Diplomacy, BarbariansData, MiracleData,
                       CurrentTurn, PreSteps, GameMode, MapType, MapIndex, EventsData))
