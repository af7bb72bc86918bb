#pragma once

#include "civilisations/cultures/FractionType.h"

#include <boost/describe.hpp>

#include <vector>

class Fraction;

/// How one civilisation has fared. Turns count from 1, and 0 is never.
struct CivilisationChronicle {
    FractionType Culture = FractionType::None;
    float Points = 0;
    int Cities = 0;
    int MostCities = 0;
    int Improvements = 0;
    int Technologies = 0;
    int Army = 0;
    float Income = 0;
    float Gold = 0; ///< Left at the end of its latest step.
    int FirstBuildTurn = 0;
    int SecondCityTurn = 0;
    int MetTurn = 0;           ///< When the human met it.
    int FirstCrossingTurn = 0; ///< When one of its units was first found on water.
    int FirstWarTurn = 0;      ///< When it was first at war with another civilisation.
};
BOOST_DESCRIBE_STRUCT(CivilisationChronicle, (),
                      (Culture, Points, Cities, MostCities, Improvements, Technologies, Army, Income, Gold,
                       FirstBuildTurn, SecondCityTurn, MetTurn, FirstCrossingTurn, FirstWarTurn))

/// What balancing wants to know of a game: the human first, then the rivals.
struct Chronicle {
    std::vector<CivilisationChronicle> Civilisations;

    /// Brings it up to date with the running session; once a turn is often enough.
    void Record();
};
BOOST_DESCRIBE_STRUCT(Chronicle, (), (Civilisations))
