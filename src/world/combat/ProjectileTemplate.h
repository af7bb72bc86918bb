#pragma once

#include "engine/assets/Sprite.h"
#include "engine/maths/Curve.h"

#include <boost/describe.hpp>

class Projectile;

/// A missile that flies on an arc and removes itself when it lands.
struct ProjectileTemplate {
    ModelName Model;
    ModelName Trail; ///< May be none.
    ::Curve Curve;   ///< Height over the flight's progress from 0 to 1.
    float CurveMultiplier = 1;

    Projectile& Create(Vec3 position, Quat rotation = NO_ROTATION) const;
};
BOOST_DESCRIBE_STRUCT(ProjectileTemplate, (), (Model, Trail, Curve, CurveMultiplier))
