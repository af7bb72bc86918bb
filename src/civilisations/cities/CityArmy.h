#pragma once

#include <vector>

class CityModifier;
class Unit;

/// The units that call a city their home.
class CityArmy {
public:
    explicit CityArmy(CityModifier& city) : _city(city) {}

    /// In the order in which they joined.
    const std::vector<Unit*>& Army() const { return _army; }
    void AddArmy(Unit& unit);
    void RemoveArmy(Unit& unit);
    /// The units stay with their civilisation, without a home.
    void ClearArmy() { ReleaseFrom(0); }

    int SlotsAt(int targetLevel) const;
    bool HasFreeArmySlot(int targetLevel) const;
    /// Releases the latest units, for which there is no longer room.
    void UpdateSlots();

private:
    void ReleaseFrom(int position);

    CityModifier& _city;
    std::vector<Unit*> _army;
};
