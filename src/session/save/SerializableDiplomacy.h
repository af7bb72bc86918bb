#pragma once

#include "civilisations/cultures/FractionType.h"
#include "civilisations/diplomacy/DiplomacyStatus.h"

#include <vector>

/// The relation of two civilisations in the save. The barbarians always come first in theirs.
struct SerializableDiplomacyObject {
    FractionType Culture1 = FractionType::None;
    FractionType Culture2 = FractionType::None;
    ::DiplomacyStatus DiplomacyStatus = ::DiplomacyStatus::Neutral;
    bool EmbassyStatus = false;
};
BOOST_DESCRIBE_STRUCT(SerializableDiplomacyObject, (), (Culture1, Culture2, DiplomacyStatus, EmbassyStatus))

struct SerializableDiplomacy {
    std::vector<SerializableDiplomacyObject> DiplomacyObjects;
};
BOOST_DESCRIBE_STRUCT(SerializableDiplomacy, (), (DiplomacyObjects))
