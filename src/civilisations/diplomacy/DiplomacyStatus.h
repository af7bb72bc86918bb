#pragma once

#include <boost/describe/enum.hpp>

/// How two civilisations stand. `WarAfterPeece` is a peace broken in this step: war, but no attacks yet.
/// Saved as numbers.
enum class DiplomacyStatus {
    Neutral,
    War,
    Peece,
    WarAfterPeece,
};
BOOST_DESCRIBE_ENUM(DiplomacyStatus, Neutral, War, Peece, WarAfterPeece)
