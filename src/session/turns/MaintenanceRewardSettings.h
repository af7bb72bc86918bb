#pragma once

#include <boost/describe.hpp>

/// What follows when the human cannot pay the army's upkeep.
struct MaintenanceRewardSettings {
    float GoldReward = 0;   ///< What is left after the upkeep when an ad pays for it.
    int DamageOnCancel = 0; ///< Otherwise every unit loses this much health.
};
BOOST_DESCRIBE_STRUCT(MaintenanceRewardSettings, (), (GoldReward, DamageOnCancel))
