#pragma once

#include "engine/scene/Component.h"

class Unit;
class UnitDieModel;
struct UnitRig;

/// Chooses what a unit's body plays: walking, striking, flinching, cheering and falling.
class UnitAnimator final : public Component {
public:
    UnitAnimator(Unit& unit, const UnitRig& rig, bool leavesWreck) : _unit(unit), _rig(rig), _leavesWreck(leavesWreck)
    {}

    void PlayAttack();
    void PlayJoy();
    void SetImpactState(bool value);
    void ResetImpact() { BlendImpact(0); }

    /// While the unit still holds its hex.
    void Die(bool happines);

private:
    void Awake() override;
    void SetMoving(bool isMoving);
    void Trigger(const char* clip);
    void BlendImpact(float weight);

    Unit& _unit;
    const UnitRig& _rig;
    bool _leavesWreck;
};
