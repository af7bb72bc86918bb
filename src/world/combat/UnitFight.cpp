/*
 * Plays one unit's side of a fight as routines and reports a damage roll when the blow counts.
 * Attack asks the fight manager for a fight at once, or reserves one, walks to the order's hex and
 * asks on arrival. StartFight then runs ChargeProjectileAttack for a ranged attack on a unit and
 * Strike for everything else. The missile in flight is shared state: ReleaseShot stores it and the
 * ranged attack waits for it to vanish. EndFight stops the routines and frees the unit for
 * selection.
 */
#include "world/combat/UnitFight.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/drawing/ParticleSystem.h"
#include "services/sound/SoundManager.h"
#include "world/combat/FightManager.h"
#include "world/combat/Projectile.h"
#include "world/combat/ProjectileFromZeroScale.h"
#include "world/combat/ProjectileTemplate.h"
#include "world/combat/RangeSplashAttackCreator.h"
#include "world/movement/HexAgent.h"
#include "world/units/Unit.h"
#include "world/units/UnitAnimator.h"
#include "world/units/UnitHealthChanger.h"
#include "world/units/UnitsContainer.h"

bool UnitFight::IsRanged() const
{
    return _unit.GetUnitInfo().AttackType == AttackType::Range;
}

SceneObject& UnitFight::ChargeProjectilePoint() const
{
    return _rig.ChargePoint;
}

SceneObject& UnitFight::ProjectileTarget() const
{
    return _rig.TargetPoint;
}

HexDestination& UnitFight::StrikesFrom(const UnitActionData& actionData) const
{
    // The order's hex is dereferenced, so an order for a blow or a city raid must carry one.
    return ShootsWhereItStands(actionData) ? _unit.OccupatedHex() : *actionData.IntermediateHex;
}

void UnitFight::Attack(const UnitActionData& actionData)
{
    if (ShootsWhereItStands(actionData)) {
        _fightManager->StartFight(*this, actionData.TargetUnit->GetUnitFight());
        return;
    }
    // Reserved before the walk begins. If nothing is left to attack on arrival, or the unit dies,
    // Withdraw is called instead.
    _fightManager->ReserveFight(*this);
    HexAgent& agent = _unit.GetHexAgent();
    // Subscribed before the destination is set, so that even an immediate arrival is noticed. The
    // order is captured by copy, because the walk outlasts this call.
    _arrival = agent.DestinationReached.SubscribeOnce(*this, [this, actionData] { OnMovmentCompleted(actionData); });
    agent.SetDestination(*actionData.IntermediateHex);
}

ChangeHealthAction UnitFight::ApplyDamage(int damage, bool withAnimation)
{
    const ChangeHealthAction result = _unit.ApplyHealth(-damage);
    if (withAnimation && !UnitHealthChanger::IsDieAction(result))
        _unitAnimator.SetImpactState(true);
    return result;
}

void UnitFight::Wound(int damage)
{
    // A splash missile may land on a unit that has died in the meantime, and the first test keeps
    // it from being killed twice.
    if (!_unit.IsDead() && UnitHealthChanger::IsDieAction(ApplyDamage(damage, true)))
        Kill();
}

int UnitFight::GetDamage() const
{
    const auto base = static_cast<float>(_unit.GetUnitInfo().GetAttackDamage());
    const float spread = _globalSOContainer->UnitsContainer->UnitsRandomDamage;
    // The spread is a percentage. With a base of 40 and a spread of 10, a roll of 10 gives 40 - 4
    // = 36 and a roll of -10 gives 44. Each call rolls anew.
    return TruncateToInt(base + base / -100 * Random::Range(-spread, spread));
}

Projectile& UnitFight::CreateProjectile(const Unit& target) const
{
    if (!_style.Projectile)
        throw std::logic_error("A ranged unit has nothing to shoot");
    Projectile& projectile = _style.Projectile->Create(_rig.ChargePoint.Position(), _rig.ChargePoint.Rotation());
    // Decided once, at launch. ProjectileFollower also reads this flag and plays no trail for an
    // inactive missile.
    projectile.Object().SetActive(_unit.IsVisible() || target.IsVisible());
    return projectile;
}

void UnitFight::StartFight(Vec3 target, UnitFight* targetUnit, bool isAttack, DamageReport onAttckEnd)
{
    _unit.SetSelectEnable(false);
    // A ranged unit that defends, or that raids a city and so has no target unit, goes through
    // Strike.
    if (IsRanged() && isAttack && targetUnit)
        StartRoutine(ChargeProjectileAttack(targetUnit, std::move(onAttckEnd)));
    else
        StartRoutine(Strike(target, targetUnit, std::move(onAttckEnd)));
}

void UnitFight::StartDefence(const UnitFight& attacker)
{
    TurnTowards(attacker.Object().Position());
}

void UnitFight::EndAttack(HexDestination& hexDestination)
{
    // A ranged unit stays where it is, and only a melee unit moves on to the hex.
    if (!IsRanged())
        _unit.SetDestionation(hexDestination);
}

void UnitFight::EndFight()
{
    // Stopping the routines drops a report that is still to come, and cancelling the arrival keeps
    // an unfinished walk from opening a fight later.
    StopAllRoutines();
    _arrival.Cancel();
    FightComplete.Raise();
    // A winner that is still advancing can be selected again when it arrives.
    if (!_unit.IsDead() && !_unit.PerformsAnAction())
        _unit.SetSelectEnable(true);
}

void UnitFight::Kill()
{
    _unit.Kill(false, false);
}

void UnitFight::OnUnitDie()
{
    // Drops an attack sound that is still waiting. Hide likewise stops the held missile from
    // growing back on a dead unit.
    CancelInvokes();
    if (_visibleProjectile)
        _visibleProjectile->Hide();
    _fightManager->Withdraw(*this);
}

void UnitFight::Awake()
{
    // Both extras are optional. Their pointers stay null if the style names none, so they are
    // tested before use.
    if (!_style.VisibleProjectile.empty())
        _visibleProjectile = &Object().Add<ProjectileFromZeroScale>(_rig.Body, _style.VisibleProjectile);
    if (_style.ProjectileChargeEffect)
        _projectileChargeEffect = &_rig.ChargePoint.Add<ParticleSystem>(_style.ProjectileChargeEffect);
}

void UnitFight::OnMovmentCompleted(const UnitActionData& actionData)
{
    if (!actionData.IsAttack())
        throw std::logic_error("ActionType must me only Attack or AttackCity");
    // The target may have died, been razed or been captured while this unit was on its way.
    if (actionData.TargetCity && actionData.TargetCity->Owner() != &_unit.Owner())
        _fightManager->AttackCity(*this, *actionData.TargetCity);
    else if (actionData.TargetUnit && !actionData.TargetUnit->IsDead())
        _fightManager->StartFight(*this, actionData.TargetUnit->GetUnitFight());
    else
        _fightManager->Withdraw(*this);
}

Routine UnitFight::Strike(Vec3 target, Handle<UnitFight> opponent, DamageReport report)
{
    // With a RotateDuration of 0.3 and an AttackDuration of 0.5, the swing starts at 0.3 and the
    // damage is reported at 0.8.
    co_await TurnTowards(target);
    OnEndRotate(opponent);
    co_await Seconds{_style.AttackDuration};
    report(GetDamage());
}

void UnitFight::OnEndRotate(Handle<UnitFight> opponent)
{
    _unitAnimator.PlayAttack();
    if (IsRanged() && opponent) {
        // Runs beside Strike and does not hold it up. The shot waits for RotateDuration once more,
        // while the report still comes AttackDuration after the turn, whether or not the missile
        // has landed.
        StartRoutine(ChargeProjectileDefence(opponent));
    } else {
        Log::Info("{} Time when trigger activated: {}", Object().Name(), Time::Now());
        ScheduleAttackSound();
    }
}

Routine UnitFight::ChargeProjectileAttack(Handle<UnitFight> opponent, DamageReport report)
{
    // The animation starts together with the turn here, whereas Strike plays it after the turn.
    _unitAnimator.PlayAttack();
    co_await TurnTowards(opponent->Object().Position());
    ReleaseShot(*opponent);
    if (const UnitInfo info = _unit.GetUnitInfo(); info.RangeSplash) {
        RangeSplashAttackCreator::Create(_unit, opponent->_unit, info.RangeSplashUnitsCount,
                                         _style.ProjectileMoveDuration, *_diplomacyManager);
    }
    // The missile destroys itself on landing, which empties the handle, so the damage is reported
    // on impact.
    co_await Until{[this] { return !_currentProjectile; }};
    report(GetDamage());
}

Routine UnitFight::ChargeProjectileDefence(Handle<UnitFight> opponent)
{
    co_await Seconds{_style.RotateDuration};
    ReleaseShot(*opponent);
}

void UnitFight::ReleaseShot(const UnitFight& opponent)
{
    ScheduleAttackSound();
    if (_visibleProjectile)
        _visibleProjectile->Reload();
    if (_projectileChargeEffect && _unit.IsVisible())
        _projectileChargeEffect->Play();
    _currentProjectile = &CreateProjectile(opponent._unit);
    // Aims at the point where the target is now and does not follow it. The splash shots pass the
    // object itself and do follow.
    _currentProjectile->MoveTimeBased(opponent.ProjectileTarget().Position(), _style.ProjectileMoveDuration, {});
}

Seconds UnitFight::TurnTowards(Vec3 point)
{
    // An earlier turn that is still running would pull against the new one. Zeroing the height
    // keeps the unit upright: a point at an offset of (3, 2, 4) is faced along (3, 0, 4).
    Tween::StopAll(Object());
    TweenRotation(Object(), LookRotation((point - Object().Position()) * Vec3{1, 0, 1}), _style.RotateDuration);
    return {_style.RotateDuration};
}

void UnitFight::ScheduleAttackSound()
{
    Invoke(_style.AttackSoundDeley, [this] { PlayAttackSound(); });
}

void UnitFight::PlayAttackSound() const
{
    // Visibility is tested when the sound is due, not when it is scheduled.
    if (_unit.IsVisible())
        SoundManager::PlaySound(_unit.GetUnitInfo().AttackSound);
}
