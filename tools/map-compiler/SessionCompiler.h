#pragma once

#include "map-compiler/MapCompiler.h"
#include "session/save/SessionData.h"

/// A civilisation at the start of a ready-made session. It has its capital and no units.
struct PlannedCivilization {
    std::string Name;
    FractionType CultureType = FractionType::None;
    ::AIType AIType = ::AIType::None;
    std::string CapitalMark;
    std::string CapitalName;
    std::vector<TechnologyType> Technologies;
    float Gold = 0;
};
BOOST_DESCRIBE_STRUCT(PlannedCivilization, (),
                      (Name, CultureType, AIType, CapitalMark, CapitalName, Technologies, Gold))

/// Who starts where on a map that ships as a whole session.
struct SessionPlan {
    ::GameMode GameMode = ::GameMode::None;
    ::MapType MapType = ::MapType::None;
    std::vector<PlannedCivilization> Civilizations; ///< The human's first.
};
BOOST_DESCRIBE_STRUCT(SessionPlan, (), (GameMode, MapType, Civilizations))

/// The session at its first step. The neutral player has every city that is nobody's capital. Throws MapError.
SessionData CompileSession(const CompiledMap& map, const SessionPlan& plan);
