/*
 * Turns its object steadily about its local z axis, one full turn per DayDuration.
 */
#include "world/visuals/ChangeForAndNight.h"

#include "engine/assets/Assets.h"

namespace {

struct DayAndNightSettings {
    float DayDuration = 60;
};
BOOST_DESCRIBE_STRUCT(DayAndNightSettings, (), (DayDuration))

const Tuning<DayAndNightSettings> SETTINGS("scene/ChangeForAndNight");

} // namespace

void ChangeForAndNight::Initialize()
{
    const Quat start = Object().LocalRotation();
    const auto turnTo = [this, start](float degrees) { Object().SetLocalRotation(start * Euler({0, 0, degrees})); };
    // Stops an earlier turn, so calling Initialize again does not leave two running. A full turn
    // ends where it began, so the loop shows no jump.
    Tween::StopAll(*this);
    Animate(0.0F, 360.0F, SETTINGS->DayDuration, turnTo).SetEase(Ease::Linear).Looped();
}
