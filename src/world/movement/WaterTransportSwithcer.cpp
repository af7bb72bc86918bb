/*
 * Shows a unit as its land body or as a boat by scaling one down while the other grows. Initialize
 * sets the body for the current hex without lifting fog; after that, each hex change does both.
 */
#include "world/movement/WaterTransportSwithcer.h"

#include "engine/drawing/Model.h"
#include "world/hexes/HexDestination.h"
#include "world/map/HexUnlocker.h"
#include "world/movement/HexAgent.h"
#include "world/units/Unit.h"

namespace {

constexpr float SWAP_SECONDS = 0.25F;

} // namespace

void WaterTransportSwithcer::Initialize()
{
    _unit.GetHexAgent().CurrentHexChanged.Subscribe(*this, &WaterTransportSwithcer::OnHexChanged);
    SwapBody(_unit.OccupatedHex());
}

void WaterTransportSwithcer::LookAround(HexDestination& hex)
{
    if (_unit.BelongsToHuman())
        _hexUnlocker->UnlockRange(hex, _unit.GetUnitInfo().ViewRange);
}

void WaterTransportSwithcer::OnHexChanged(HexDestination& hex)
{
    LookAround(hex);
    SwapBody(hex);
}

void WaterTransportSwithcer::SwapBody(const HexDestination& hex)
{
    // The exchange stores the new state and compares the old one, so a step from water to water
    // changes nothing.
    if (!_rig.Boat || std::exchange(_nowOnWaterNow, hex.IsWater()) == hex.IsWater())
        return;

    SceneObject& boat = _rig.Boat->Object();
    boat.SetActive(true);
    Resize(_rig.Body.Object(), _nowOnWaterNow ? 0 : 1);
    // The flag is read when the tween ends, so the boat stays active only if the unit is then on
    // water.
    Resize(boat, _nowOnWaterNow ? 1 : 0).OnComplete([this, &boat] { boat.SetActive(_nowOnWaterNow); });
}

Tween WaterTransportSwithcer::Resize(SceneObject& object, float scale)
{
    Tween::StopAll(object);
    return TweenScale(object, Vec3{scale}, SWAP_SECONDS).SetEase(Ease::InOutSine);
}
