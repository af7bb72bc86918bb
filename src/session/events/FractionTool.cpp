/*
 * Helpers that collect a civilisation's land and spawn units for it. RaiseArmy shuffles the hexes
 * and walks them once, so two units never get the same entry.
 */
#include "session/events/FractionTool.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/technology/FractionProgress.h"
#include "framework/utilities/ListSupport.h"
#include "world/units/UnitSpawner.h"

std::vector<HexNeighbor*> FractionTool::GetFractionTerritory(const Fraction& fraction)
{
    std::vector<HexNeighbor*> hexes;
    for (const CityModifier* city : fraction.Cities())
        hexes.insert(hexes.end(), city->Territory().begin(), city->Territory().end());
    return hexes;
}

void FractionTool::RaiseArmy(Fraction& fraction, int count, const std::vector<UnitProgressionType>& lines,
                             std::vector<HexDestination*> hexes)
{
    std::vector<UnitProgressionType> open = fraction.Progress().GetAvaialbleProgressions();
    // A line must be both asked for and opened by the civilisation.
    std::erase_if(open, [&lines](UnitProgressionType line) { return !Contains(lines, line); });
    ListSupport::RandomizeList(hexes);

    UnitSpawner& spawner = Container::Resolve<UnitSpawner>();
    // The shorter of the two decides: 5 units on 3 hexes make 3.
    for (int i = 0; i < count && i < std::ssize(hexes); ++i) {
        const UnitType type = spawner.GetUnitTypeOfProgression(Random::Pick(open), fraction);
        spawner.Spawn(type, *hexes[i], spawner.DefaultEuler(), fraction, nullptr);
    }
    // Once, after the last purchase, not for each unit.
    fraction.UpdateIncome();
}
