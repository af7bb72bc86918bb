/*
 * Looks up level, army room and population limit in the table of city levels.
 */
#include "civilisations/cities/CitiesSettings.h"

#include <algorithm>

int CitiesSettings::GetTargetLevel(float population) const
{
    // With populations 0, 5 and 10 in the table, 10 exceeds two entries and gives level 1; 11
    // gives level 2.
    int exceeded = 0;
    while (exceeded < std::ssize(CityLevels) && CityLevels[exceeded].Population < population)
        ++exceeded;
    return std::max(exceeded - 1, 0);
}

int CitiesSettings::GetMaxArmyOfLevel(int level) const
{
    return level < std::ssize(CityLevels) ? CityLevels.at(std::max(level, 0)).Army : CityLevels.back().Army;
}

float CitiesSettings::GetMaxPopulationOfLevel(int level) const
{
    return level + 1 < std::ssize(CityLevels) ? CityLevels.at(level + 1).Population : -1;
}
