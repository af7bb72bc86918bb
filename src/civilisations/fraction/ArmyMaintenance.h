#pragma once

class Fraction;

/// What an army costs each turn, and what it suffers when that cannot be paid.
class ArmyMaintenance {
public:
    ArmyMaintenance(Fraction& civilization, int damageForUnits)
        : _civilization(civilization), _damageForUnits(damageForUnits)
    {}

    float GetMaintenance() const;

    /// Hurts every unit if the gold will not cover the upkeep.
    void Subscruct();

private:
    Fraction& _civilization;
    int _damageForUnits;
};
