#pragma once

#include "civilisations/technology/TechnologyInfo.h"

/// Every technology. A search finds the first that fits.
struct TechnologiesContainer {
    std::vector<const TechnologyInfo*> TechnologyInfos;

    /// Throws when there is none of that type.
    const TechnologyInfo& GetTechnology(TechnologyType type) const;
    /// The technology that opens the improvement, if any does.
    const TechnologyInfo* FindOpening(const HexUpgrade& upgrade) const;
};
BOOST_DESCRIBE_STRUCT(TechnologiesContainer, (), (TechnologyInfos))
