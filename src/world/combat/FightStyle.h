#pragma once

#include "engine/assets/Sprite.h"
#include "world/combat/EndFightActionType.h"
#include "world/combat/ProjectileTemplate.h"

#include <array>
#include <string>

/// How a kind of unit strikes. All times are seconds of game time.
struct FightStyle {
    EndFightActionType EndFightAction = EndFightActionType::None;
    float RotateDuration = 0;   ///< Turning to the opponent. A shot leaves when the turn ends.
    float AttackDuration = 0;   ///< From the start of the swing until the blow counts.
    float AttackSoundDeley = 0; ///< From the start of the swing, or from the shot.

    const ProjectileTemplate* Projectile = nullptr;
    float ProjectileMoveDuration = 0;
    std::string VisibleProjectile; ///< The part of the model that stands for the next missile, if any.
    ModelName ProjectileChargeEffect;

    static constexpr std::array REQUIRED_FIELDS{"RotateDuration", "AttackDuration", "AttackSoundDeley"};
};
BOOST_DESCRIBE_STRUCT(FightStyle, (),
                      (EndFightAction, RotateDuration, AttackDuration, AttackSoundDeley, Projectile,
                       ProjectileMoveDuration, VisibleProjectile, ProjectileChargeEffect))
