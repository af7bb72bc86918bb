#pragma once

#include <vector>

class CityModifier;
class ImprovmentModifier;

class ImprovmentsTool {
public:
    /// Appends the city's first-tier improvements to the list, and tells whether the list now holds any.
    static bool HasImprovments(const CityModifier& cityModifier, std::vector<ImprovmentModifier*>& improvments);
};
