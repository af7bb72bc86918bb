#pragma once

#include "engine/scene/Component.h"
#include "world/combat/FightStyle.h"
#include "world/movement/UnitActionData.h"
#include "world/units/ChangeHealthAction.h"

#include <functional>

class DiplomacyManager;
class FightManager;
struct GlobalSOContainer;
class ParticleSystem;
class ProjectileFromZeroScale;
class UnitAnimator;
struct UnitRig;

/// One unit's part in a fight: the approach, the turn, the blow or the shot, and the wounds it takes.
class UnitFight final : public Component {
public:
    using DamageReport = std::function<void(int damage)>;

    UnitFight(Unit& unit, const FightStyle& style, const UnitRig& rig, UnitAnimator& animator)
        : _unit(unit), _style(style), _rig(rig), _unitAnimator(animator)
    {}

    CallbackList<> FightComplete;

    Unit& GetUnit() const { return _unit; }
    bool IsRanged() const;
    EndFightActionType EndFightAction() const { return _style.EndFightAction; }
    SceneObject& ChargeProjectilePoint() const;
    SceneObject& ProjectileTarget() const;

    /// Where the unit stands to strike: a shot is fired from where the unit is, a blow from the order's hex.
    HexDestination& StrikesFrom(const UnitActionData& actionData) const;
    /// Carries out an attack order.
    void Attack(const UnitActionData& actionData);

    /// Never kills: the caller does, if the result is a death.
    ChangeHealthAction ApplyDamage(int damage, bool withAnimation);
    /// Applies the damage with a flinch, and kills the unit if it is lethal.
    void Wound(int damage);
    /// Rolls one blow.
    int GetDamage() const;

    /// A missile of this unit's kind at its muzzle. It is not drawn when both ends of its flight are under fog.
    Projectile& CreateProjectile(const Unit& target) const;

    // For the fight manager.
    void StartFight(Vec3 target, UnitFight* targetUnit, bool isAttack, DamageReport onAttckEnd);
    void StartDefence(const UnitFight& attacker);
    void EndAttack(HexDestination& hexDestination);
    void EndFight();
    void Kill();

    void OnUnitDie();

private:
    void Awake() override;

    /// A shot at a unit needs no approach; a raid on a city does.
    bool ShootsWhereItStands(const UnitActionData& actionData) const
    {
        return IsRanged() && actionData.Action == UnitAction::Attack;
    }
    void OnMovmentCompleted(const UnitActionData& actionData);
    Routine Strike(Vec3 target, Handle<UnitFight> opponent, DamageReport report);
    void OnEndRotate(Handle<UnitFight> opponent);
    Routine ChargeProjectileAttack(Handle<UnitFight> opponent, DamageReport report);
    Routine ChargeProjectileDefence(Handle<UnitFight> opponent);
    void ReleaseShot(const UnitFight& opponent);
    /// Gives the wait until the turn is done.
    Seconds TurnTowards(Vec3 point);
    void ScheduleAttackSound();
    void PlayAttackSound() const;

    Unit& _unit;
    const FightStyle& _style;
    const UnitRig& _rig;
    UnitAnimator& _unitAnimator;
    ProjectileFromZeroScale* _visibleProjectile = nullptr;
    ParticleSystem* _projectileChargeEffect = nullptr;
    Handle<Projectile> _currentProjectile;
    Subscription _arrival;

    Inject<FightManager> _fightManager;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<DiplomacyManager> _diplomacyManager;
};
