#pragma once

#include "world/units/ChangeHealthAction.h"

class Unit;

/// The rule of wounds, healing and second lives.
class UnitHealthChanger {
public:
    /// Stores the unit's new health. It never kills: what a death means is for the caller to decide.
    static ChangeHealthAction ChangeHealth(Unit& unit, int difference);

    static bool IsDieAction(ChangeHealthAction action)
    {
        return action == ChangeHealthAction::Die || action == ChangeHealthAction::KillBack;
    }
};
