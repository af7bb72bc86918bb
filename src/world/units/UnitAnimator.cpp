/*
 * Turns a unit's events into animation parameters on all models of its rig, so body and boat stay
 * in step. Walking follows the hex agent's signals, while the other clips are triggered by calls.
 * The flinch is an overlay blended in and out over whatever else is playing.
 */
#include "world/units/UnitAnimator.h"

#include "engine/assets/Assets.h"
#include "engine/drawing/Model.h"
#include "world/hexes/HexDestination.h"
#include "world/movement/HexAgent.h"
#include "world/units/Unit.h"
#include "world/units/UnitDieModel.h"

namespace {

struct UnitAnimatorSettings {
    float MoveImpactLayerDuration = 0.25F;
    float ImpactDuuration = 0.75F;
};
BOOST_DESCRIBE_STRUCT(UnitAnimatorSettings, (), (MoveImpactLayerDuration, ImpactDuuration))

const Tuning<UnitAnimatorSettings> SETTINGS("scene/UnitAnimator");

constexpr const char* IS_MOVING_PARAMETER = "Is Moving";
constexpr const char* ATTACK_TRIGGER = "Attack";
constexpr const char* DIE_TRIGGER = "Die";
constexpr const char* TAKE_IMPACT_TRIGGER = "Take Impact";
constexpr const char* JOY = "Joy";

} // namespace

void UnitAnimator::PlayAttack()
{
    Trigger(ATTACK_TRIGGER);
}

void UnitAnimator::PlayJoy()
{
    Trigger(JOY);
}

void UnitAnimator::SetImpactState(bool value)
{
    if (value) {
        for (Model* model : _rig.Models())
            model->Animation.SetOverlayTrigger(TAKE_IMPACT_TRIGGER);
    }
    // With the default settings the overlay rises for 0.25 s and starts to fall 0.75 s after the
    // call.
    BlendImpact(value ? 1 : 0);
    // A second hit restarts the wait. Otherwise the first hit's timer would end the new flinch
    // early.
    CancelInvokes();
    Invoke(SETTINGS->ImpactDuuration, [this] { ResetImpact(); });
}

void UnitAnimator::Die(bool happines)
{
    SetMoving(false);
    const bool isInBoat = _rig.Boat && _unit.OccupatedHex().IsWater();
    // A unit afloat in a boat loses the boat, a wreck-leaving one its body. Both hand over to
    // UnitDieModel and ignore `happines`.
    if (isInBoat || _leavesWreck) {
        Object().Add<UnitDieModel>(isInBoat ? *_rig.Boat : _rig.Body).Create();
        return;
    }
    Trigger(happines ? JOY : DIE_TRIGGER);
    if (happines)
        _rig.Body.Animation.UseRealTime();
}

void UnitAnimator::Awake()
{
    _unit.GetHexAgent().StartMoving.Subscribe(*this, [this] { SetMoving(true); });
    _unit.GetHexAgent().DestinationReached.Subscribe(*this, [this] { SetMoving(false); });
}

void UnitAnimator::SetMoving(bool isMoving)
{
    for (Model* model : _rig.Models())
        model->Animation.SetBool(IS_MOVING_PARAMETER, isMoving);
}

void UnitAnimator::Trigger(const char* clip)
{
    for (Model* model : _rig.Models())
        model->Animation.SetTrigger(clip);
}

void UnitAnimator::BlendImpact(float weight)
{
    Tween::StopAll(*this);
    // Starts from the body's present weight, so a blend that interrupts another does not jump.
    Animate(_rig.Body.Animation.OverlayWeight, weight, SETTINGS->MoveImpactLayerDuration, [this](float now) {
        for (Model* model : _rig.Models())
            model->Animation.OverlayWeight = now;
    }).SetEase(Ease::Linear);
}
