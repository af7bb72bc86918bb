#pragma once

class CityModifier;
struct HexUpgrade;

/// What a city has bought in this turn, and how much it may. Only the human is held to the limits.
class CityInteractions {
public:
    explicit CityInteractions(CityModifier& city) : _city(city) {}

    int BuildingsOnThisTurn() const { return _buildingsOnThisTurn; }
    int MaxBuildingLimit() const { return _maxBuildingLimit; }
    bool OutOfLimits() const { return _buildingsOnThisTurn >= _maxBuildingLimit; }
    void AddBuidlingsCount() { ++_buildingsOnThisTurn; }
    void UpdateBuildsRange();

    int PurchasedUnitsOnThisTurn() const { return _purchasedUnitsOnThisTurn; }
    int MaxUnitsLimit() const { return UNITS_PER_TURN; }
    void AddUntisCount() { ++_purchasedUnitsOnThisTurn; }

    /// Settles one build with the owner: what it brings, and what it costs.
    void BuyBuilding(const HexUpgrade& upgrade);

    /// For a new turn.
    void Reset();

private:
    static constexpr int UNITS_PER_TURN = 1;

    CityModifier& _city;
    int _buildingsOnThisTurn = 0;
    int _maxBuildingLimit = 1;
    int _purchasedUnitsOnThisTurn = 0;
};
