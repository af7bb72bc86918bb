#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Handle.h"
#include "framework/audio/SoundType.h"
#include "world/combat/AttackType.h"
#include "world/units/UnitType.h"

#include <array>
#include <string>

class CityModifier;
class Fraction;
class Unit;

/// All numbers of a unit: copied from its settings, changed in play and saved whole.
struct UnitInfo {
    int Health = 0;         ///< Before bonuses; see GetHP.
    int CombatPower = 0;    ///< Before bonuses; see GetAttackDamage.
    int AttackDistance = 0; ///< In rings, before bonuses; see GetAttackDistance.
    int MovmentPoints = 0;
    int ViewRange = 0;
    int HealPerTurn = 0;
    SoundType MovementSound = SoundType::None;
    SoundType DieSound = SoundType::None;
    SoundType AttackSound = SoundType::None;
    float MaintenanceCost = 0;
    bool AttackAndMove = false; ///< May walk on after attacking.
    bool CityAttack = false;    ///< Attacks cities and not units.
    ::AttackType AttackType = ::AttackType::Melee;
    bool AttackBack = false; ///< Its melee attacks are answered by the defender.
    bool RangeSplash = false;
    int RangeSplashDamage = 0;
    int RangeSplashUnitsCount = 0;
    bool LethalDamageReceived = true; ///< False while it still has a second life.
    bool KillEnemyOnDie = false;
    bool SplashAttack = false; ///< Its attacks also hurt enemies that stand next to both fighters.
    int SplashDamage = 0;
    Sprite Icon;
    int DetectRange = 0; ///< How far a computer player looks for its enemies.

    std::string Name;
    int CurrentHealth = 0;
    Handle<CityModifier> City; ///< Its home city, if it has one.
    int RemainingMovmentPoints = 0;
    bool CanAttack = false;
    ::UnitType UnitType = ::UnitType::None;
    Handle<Fraction> Owner;
    Handle<::Unit> Unit;

    static constexpr std::array REQUIRED_FIELDS{
        "Health",   "CombatPower", "AttackDistance",  "MovmentPoints", "ViewRange", "HealPerTurn", "MovementSound",
        "DieSound", "AttackSound", "MaintenanceCost", "AttackType",    "Icon",      "DetectRange", "UnitType"};

    // With the bonuses of the owner's culture and wonders.
    int GetHP() const;
    int GetAttackDamage() const;
    int GetAttackDistance() const;

    // The same for a unit that does not exist yet.
    int GetHP(::UnitType unitType, const Fraction& owner) const;
    int GetAttackDamage(const Fraction& owner) const;

    void SetHP(int hp) { Health = hp; }
    void Reset() { CurrentHealth = Health; }
};
BOOST_DESCRIBE_STRUCT(UnitInfo, (),
                      (Health, CombatPower, AttackDistance, MovmentPoints, ViewRange, HealPerTurn, MovementSound,
                       DieSound, AttackSound, MaintenanceCost, AttackAndMove, CityAttack, AttackType, AttackBack,
                       RangeSplash, RangeSplashDamage, RangeSplashUnitsCount, LethalDamageReceived, KillEnemyOnDie,
                       SplashAttack, SplashDamage, Icon, DetectRange, Name, CurrentHealth, City, RemainingMovmentPoints,
                       CanAttack, UnitType, Owner, Unit))
