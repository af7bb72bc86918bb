/*
 * Files cities in two lists, neutral and owned, and searches one of them for the nearest city that
 * a unit can reach. A search is spread over frames: TrySetCityAsync starts it, and TargetCity
 * holds its answer once SearchIsCompleted is true. There is one search and one result for all
 * callers, so they must take turns.
 */
#include "civilisations/cities/CitiesManager.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "framework/utilities/ListSupport.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/ModifiableHex.h"
#include "world/movement/PathManager.h"
#include "world/units/Unit.h"

namespace {

constexpr float SEARCH_RANGE = 100;

/// A razed camp leaves its hex at once, though it lives to the end of the frame.
bool StillStands(const CityModifier* city)
{
    return city && city->Modifiable().CityAttached();
}

} // namespace

void CitiesManager::ChangeCityState(CityModifier& city)
{
    // An owned city stays filed when another civilisation takes it, as its owner is read anew in
    // each search.
    if (Contains(_cities, &city))
        return;

    if (!city.Owner()->IsNeutral()) {
        std::erase(_neutralCities, &city);
        _cities.push_back(&city);
    } else if (city.IsVisialbe() && !Contains(_neutralCities, &city)) {
        _neutralCities.push_back(&city);
    }
}

void CitiesManager::RemoveCity(CityModifier& city)
{
    std::erase(_cities, &city);
    std::erase(_neutralCities, &city);
}

void CitiesManager::TrySetCityAsync(Unit& unit, bool neutral, bool canBeOccupated)
{
    const Cities& cities = neutral && HasNeutralCities() ? _neutralCities : _cities;
    // The old search must end first, or it could still write its own result over the new one.
    _search.Stop();
    _search = StartRoutine(SetReachableCityOfListAsync(&unit, cities, canBeOccupated));
}

Routine CitiesManager::SetReachableCityOfListAsync(Handle<Unit> unit, Cities cities, bool canBeOccupated)
{
    // Cleared at the start, so a search that breaks off leaves null and not an older city.
    _targetCity = nullptr;
    std::vector<Handle<CityModifier>> candidates;
    // Handles are used because a city may be destroyed between two frames.
    for (const Handle<CityModifier>& city : std::vector<Handle<CityModifier>>(cities.begin(), cities.end())) {
        if (!StillStands(city) || city->Owner() == &unit->Owner())
            continue;
        if (!canBeOccupated && city->HexDestination().IsOccupated())
            continue;
        if (CanMarchOn(*unit, *city))
            candidates.push_back(city);

        co_await NextFrame{};
        if (!unit || unit->IsDead())
            co_return;
    }

    Cities standing;
    // Cities found in earlier frames may have been razed since, so they are checked again.
    std::ranges::copy_if(candidates, std::back_inserter(standing), StillStands);
    _targetCity = GetNearestCity(unit->OccupatedHex(), standing);
}

bool CitiesManager::CanMarchOn(Unit& unit, const CityModifier& city) const
{
    HexDestination& centre = city.HexDestination();
    if (centre.IsOccupated() && centre.Occupant()->BelongsTo(unit.Owner()))
        return false;
    return _pathManager->CheckPossibleReachDestination(unit.OccupatedHex(), centre, unit.AgentType());
}

CityModifier* CitiesManager::GetNearestCity(const HexDestination& from, const Cities& cities)
{
    CityModifier* nearest = cities.empty() ? nullptr : cities.front();
    // Distances of 140, 60 and 80 give the city at 60; 140 and 120 give the first, at 140.
    float shortest = SEARCH_RANGE;
    for (CityModifier* city : cities) {
        const float distance = glm::distance(from.RestingPosition(), city->HexDestination().RestingPosition());
        if (distance < shortest) {
            shortest = distance;
            nearest = city;
        }
    }
    return nearest;
}
