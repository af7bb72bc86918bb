/*
 * Animates the height of a hex. Bounces go through Schedule, which stores the power and duration
 * that Jump reads when the bounce begins; Rise and PutDown move to a fixed height instead. Each
 * new movement stops the one before, so only one drives the height at a time.
 */
#include "world/visuals/HexBounce.h"

#include "engine/assets/Assets.h"
#include "world/hexes/HexNeighbor.h"
#include "world/map/MapData.h"

namespace {

struct HexBounceSettings {
    float JumpPower = 0;
    float DownPower = 0;
    int NumJumps = 1;
    float Duration = 0;
    bool Snapping = false; ///< Heights are whole numbers only.
    float RisedY = 0.45F;
    float RiseDuration = 0.25F;
};
BOOST_DESCRIBE_STRUCT(HexBounceSettings, (), (JumpPower, DownPower, NumJumps, Duration, Snapping, RisedY, RiseDuration))

const Tuning<HexBounceSettings> SETTINGS("scene/HexBounce");

/// From 0 up to 1 and back, once for each jump.
float JumpArc(float progress)
{
    // With two jumps, a progress of 0.25 is halfway through the first and gives 4 * 0.5 * 0.5 = 1.
    // At progress 1 the fraction is 0, so the hex ends at rest.
    const float inJump = glm::fract(progress * static_cast<float>(SETTINGS->NumJumps));
    return 4 * inJump * (1 - inJump);
}

} // namespace

void HexBounce::BounceUp(float delay, float duration, float power)
{
    Schedule(delay, duration, power != 0 ? power : SETTINGS->JumpPower, &HexBounce::DoBounceUp);
}

void HexBounce::BounceDown(float delay, float duration, float power)
{
    Schedule(delay, duration, power != 0 ? power : SETTINGS->DownPower, &HexBounce::DoBounceDown);
}

void HexBounce::Schedule(float delay, float duration, float power, void (HexBounce::*bounce)())
{
    // Drops only a bounce still waiting; one already running goes on until Jump stops it.
    CancelInvokes();
    // Stored before the call below, since an undelayed bounce reads it at once.
    _lastPower = power;
    _lastDuration = duration != 0 ? duration : SETTINGS->Duration;
    if (delay != 0)
        Invoke(delay, std::bind_front(bounce, this));
    else
        (this->*bounce)();
}

void HexBounce::Jump(float power)
{
    // A jumping cloud would give away a rival's city.
    if (!_hex.IsUnlocked())
        return;

    Tween::StopAll(*this);
    SetHeight(HEX_RESTING_HEIGHT);
    Animate(_lastDuration, [this, power](float progress) {
        const float lift = power * JumpArc(progress);
        // Snapping rounds the lift, not the final height: a lift of 0.4 becomes 0.
        SetHeight(HEX_RESTING_HEIGHT + (SETTINGS->Snapping ? std::round(lift) : lift));
    }).SetEase(Ease::InOutSine);
}

void HexBounce::Rise()
{
    // A second Rise in a row does nothing, so the movement is not restarted.
    if (!std::exchange(_isRised, true))
        MoveToHeight(SETTINGS->RisedY);
}

void HexBounce::PutDown()
{
    if (std::exchange(_isRised, false))
        MoveToHeight(HEX_RESTING_HEIGHT);
}

void HexBounce::MoveToHeight(float height)
{
    Tween::StopAll(*this);
    // Starts from the present height, so turning back halfway causes no jump.
    Animate(Object().LocalPosition().y, height, SETTINGS->RiseDuration, std::bind_front(&HexBounce::SetHeight, this));
}

void HexBounce::SetHeight(float height)
{
    // Read afresh at each step, so x and z stay as others set them.
    const Vec3 position = Object().LocalPosition();
    Object().SetLocalPosition({position.x, height, position.z});
}
