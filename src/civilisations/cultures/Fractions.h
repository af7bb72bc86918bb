#pragma once

#include "civilisations/cultures/FractionInfo.h"
#include "engine/records/SerializableDictionary.h"

/// The table of cultures.
struct Fractions {
    int StartGold = 10;
    const FractionInfo* NeutralCulture = nullptr;
    SerializableDictionary<FractionType, const FractionInfo*> CulturesContainer;

    /// A random culture that is not in the filter. Throws when there is none.
    FractionType GetCultureWithFilter(const std::vector<FractionType>& filter) const;
};
BOOST_DESCRIBE_STRUCT(Fractions, (), (StartGold, NeutralCulture, CulturesContainer))
