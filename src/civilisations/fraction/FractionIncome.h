#pragma once

class CityModifier;
class Fraction;

/// Pays a civilisation what its cities earn, less what its army costs.
class FractionIncome {
public:
    explicit FractionIncome(Fraction& fraction) : _fraction(fraction) {}

    /// The cities' incomes minus the upkeep.
    float CalculateIncome() const;
    /// Whether the gold would run out at the next payment.
    bool IsShortOfGold() const;

    /// Pays each city's income, taking the army's upkeep out of it first.
    void Accrue(int currentTurn);

private:
    /// Gives back the upkeep that is still due.
    float PayIncomeOf(const CityModifier& city, float upkeepDue);
    void ChargeTreasury(float upkeepDue);

    Fraction& _fraction;
};
