#pragma once

#include <boost/describe.hpp>

/// How the human's units and the computer's units walk. Speeds are world units and degrees per second.
struct UnitsSettings {
    float PlayerMoveSpeed = 0;
    float PlayerRotateSpeed = 0;
    float PlayerStoppingDistance = 0;
    float PlayerSlowdowDistance = 0;
    float AIMoveSpeed = 0;
    float AIRotateSpeed = 0;
    float AIStoppingDistance = 0;
    float AISlowdowDistance = 0;
};
BOOST_DESCRIBE_STRUCT(UnitsSettings, (),
                      (PlayerMoveSpeed, PlayerRotateSpeed, PlayerStoppingDistance, PlayerSlowdowDistance, AIMoveSpeed,
                       AIRotateSpeed, AIStoppingDistance, AISlowdowDistance))
