#pragma once

#include "engine/scene/Component.h"

#include <vector>

class CityModifier;
class HexDestination;
class PathManager;
class Unit;

/// Knows the cities that computer players go for, and finds the nearest one that a unit can reach.
class CitiesManager final : public Component {
public:
    using Cities = std::vector<CityModifier*>;

    /// Files a city again after it has changed its owner.
    void ChangeCityState(CityModifier& city);
    void RemoveCity(CityModifier& city);
    /// Invisible ones do not count.
    bool HasNeutralCities() const { return !_neutralCities.empty(); }

    /// Starts a search among the neutral cities, or among the civilisations' if there are none or `neutral` is false.
    void TrySetCityAsync(Unit& unit, bool neutral, bool canBeOccupated);
    bool SearchIsCompleted() const { return !_search.IsRunning(); }
    /// The result of the last search, if it found any.
    CityModifier* TargetCity() const { return _targetCity; }

    /// The search itself. It takes a frame for each city that it looks for a way to.
    Routine SetReachableCityOfListAsync(Handle<Unit> unit, Cities cities, bool canBeOccupated);

    /// In a straight line; the first city when all are out of range, and null for an empty list.
    static CityModifier* GetNearestCity(const HexDestination& from, const Cities& cities);

private:
    bool CanMarchOn(Unit& unit, const CityModifier& city) const;

    Cities _cities;
    Cities _neutralCities;
    RoutineHandle _search;
    Handle<CityModifier> _targetCity;
    Inject<PathManager> _pathManager;
};
