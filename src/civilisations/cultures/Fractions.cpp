/*
 * Draws a random culture from the table's keys once the filtered ones are dropped.
 */
#include "civilisations/cultures/Fractions.h"

#include "engine/core/Random.h"
#include "framework/utilities/ListSupport.h"

#include <stdexcept>

FractionType Fractions::GetCultureWithFilter(const std::vector<FractionType>& filter) const
{
    std::vector<FractionType> cultures = CulturesContainer.Keys();
    std::erase_if(cultures, [&filter](FractionType culture) { return Contains(filter, culture); });
    // Random::Pick is given at least one culture; a filter that covers the whole table ends here.
    if (cultures.empty())
        throw std::out_of_range("All cultures was reserved");
    return Random::Pick(cultures);
}
