/*
 * Finds a technology by a linear scan of the list, by its type or by an improvement it opens.
 */
#include "civilisations/technology/TechnologiesContainer.h"

#include "engine/records/Enums.h"
#include "framework/utilities/ListSupport.h"

#include <fmt/format.h>
#include <stdexcept>

const TechnologyInfo& TechnologiesContainer::GetTechnology(TechnologyType type) const
{
    for (const TechnologyInfo* technology : TechnologyInfos) {
        if (technology->Type == type)
            return *technology;
    }
    throw std::out_of_range(fmt::format("There is no technology {}", EnumName(type)));
}

const TechnologyInfo* TechnologiesContainer::FindOpening(const HexUpgrade& upgrade) const
{
    for (const TechnologyInfo* technology : TechnologyInfos) {
        // Compares addresses, so the caller must pass the very upgrade object that the
        // technologies point to, not a copy.
        if (Contains(technology->CellImprovments, &upgrade))
            return technology;
    }
    return nullptr;
}
