#pragma once

#include <vector>

class CityModifier;
class HexNeighbor;

/// How a city claims and gives up the land around it.
class CityBorders {
public:
    using Hexes = std::vector<HexNeighbor*>;

    /// Seconds of delay per unit of distance, which sends a ripple outwards from a growing city.
    static constexpr float DISTANCE_DELAY_MULTIPLIER = 0.1F;

    /// Makes `cityHexes` the land within `depth` rings that is free or the city's own. Foreign land stops the
    /// growth; the land of a sister city is crossed but not taken.
    static void UpdateBorders(int depth, Hexes& cityHexes, CityModifier& city, bool withBounce);

    /// Makes `cityHexes` exactly the given territory, and redraws the border lines.
    static void Replace(Hexes& cityHexes, Hexes territory, CityModifier& city);

private:
    static Hexes FindTerritory(int depth, const CityModifier& city);
    static void Bounce(const Hexes& territory, const CityModifier& city);
};
