#pragma once

class CityModifier;
class Fraction;
class HexDestination;
struct UnitSettings;

/// A unit that a city could hire, on the terms of this moment.
struct HireOffer {
    enum class Place { Centre, Dock };
    enum class Obstacle { None, CityIsOccupied, DockIsOccupied, OutOfLimits, NoSlot, NoMoney };

    const UnitSettings& Unit;
    int Level;
    CityModifier& City;
    Place Where;

    Fraction& Buyer() const;
    HexDestination& Hex() const;
    float Price() const;
    bool IsAffordable() const;
    Obstacle FirstObstacle() const;
};
