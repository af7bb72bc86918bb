/*
 * Applies a difference to a copy of the unit's record and stores it back only if the health
 * changed.
 */
#include "world/units/UnitHealthChanger.h"

#include "world/units/Unit.h"

ChangeHealthAction UnitHealthChanger::ChangeHealth(Unit& unit, int difference)
{
    UnitInfo info = unit.GetUnitInfo();
    // Added in 64 bits so that a huge difference cannot overflow before the clamp: 5 with -8 gives
    // 0, and 9 of 10 with +4 gives 10.
    const auto health =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{info.CurrentHealth} + difference, 0, info.GetHP()));
    if (std::exchange(info.CurrentHealth, health) == health)
        return ChangeHealthAction::None;

    ChangeHealthAction result = ChangeHealthAction::None;
    if (health == 0 && !info.LethalDamageReceived) {
        info.CurrentHealth = 1;
        info.LethalDamageReceived = true;
        result = ChangeHealthAction::Rebrith;
    } else if (health == 0) {
        result = info.KillEnemyOnDie ? ChangeHealthAction::KillBack : ChangeHealthAction::Die;
    }
    unit.SetIUnitInfo(std::move(info));
    return result;
}
