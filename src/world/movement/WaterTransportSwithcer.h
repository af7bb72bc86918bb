#pragma once

#include "engine/scene/Component.h"

class HexDestination;
class HexUnlocker;
class Unit;
struct UnitRig;

/// Follows a unit from hex to hex: lifts the fog around the human's, and puts a land unit into a boat on water.
class WaterTransportSwithcer final : public Component {
public:
    WaterTransportSwithcer(Unit& unit, const UnitRig& rig) : _unit(unit), _rig(rig) {}

    void Initialize();
    /// Lifts the fog as far as the unit sees from the hex, if it is the human's.
    void LookAround(HexDestination& hex);

private:
    void OnHexChanged(HexDestination& hex);
    void SwapBody(const HexDestination& hex);
    Tween Resize(SceneObject& object, float scale);

    Unit& _unit;
    const UnitRig& _rig;
    Inject<HexUnlocker> _hexUnlocker;
    bool _nowOnWaterNow = false;
};
