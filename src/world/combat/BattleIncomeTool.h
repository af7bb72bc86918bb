#pragma once

class CityModifier;
class Unit;

/// The gold that some cultures earn from war.
class BattleIncomeTool {
public:
    /// While the loser still holds its hex.
    static void AddIncomeToWinner(const Unit& winner, const Unit& loser);
    static void AddIncomeToOccupant(const Unit& occupant, const CityModifier& city);
    static float GetUnitCostOfPercentage(const Unit& unit, float percentage);
};
