#pragma once

#include "world/units/UnitProgressionType.h"

#include <vector>

class Fraction;
class HexDestination;
class HexNeighbor;

/// What several events do with a civilisation.
class FractionTool {
public:
    /// City by city.
    static std::vector<HexNeighbor*> GetFractionTerritory(const Fraction& fraction);

    /// Puts up to `count` units without a home on the hexes, in random places and of random lines, out of those
    /// that the civilisation has opened. They are charged like any purchase.
    static void RaiseArmy(Fraction& fraction, int count, const std::vector<UnitProgressionType>& lines,
                          std::vector<HexDestination*> hexes);
};
