#pragma once

#include <boost/describe.hpp>

#include <vector>

struct CityLevel {
    float Population = 0; ///< Must be exceeded, not just reached.
    int Army = 0;         ///< How many units may call the city their home.
    int Cells = 0;        ///< Territory radius in rings.
};
BOOST_DESCRIBE_STRUCT(CityLevel, (), (Population, Army, Cells))

/// The city tables. The hub has the common ones; a culture's feature may name its own.
struct CitiesSettings {
    int StartIncome = 20;
    int StartPopulation = 1;
    int CityViewRange = 3;
    int BuildsCount = 1; ///< Per city and turn.
    int NeutralPrivatizePoints = 0;
    int PlayerPrivatizePoints = 0;
    std::vector<CityLevel> CityLevels; ///< Lowest first.

    int GetTargetLevel(float population) const;
    /// A level outside the table counts as its nearest end.
    int GetMaxArmyOfLevel(int level) const;
    /// The population beyond which the level is left; -1 for the last.
    float GetMaxPopulationOfLevel(int level) const;
};
BOOST_DESCRIBE_STRUCT(CitiesSettings, (),
                      (StartIncome, StartPopulation, CityViewRange, BuildsCount, NeutralPrivatizePoints,
                       PlayerPrivatizePoints, CityLevels))

struct CitiesVisualSettings {
    float PastModelBounseScaleDuration = 0; ///< How long the old model shrinks when a city changes its look.
};
BOOST_DESCRIBE_STRUCT(CitiesVisualSettings, (), (PastModelBounseScaleDuration))
