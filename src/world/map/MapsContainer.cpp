/*
 * Finds a map by type and index, giving null for an unknown type or an index out of range.
 */
#include "world/map/MapsContainer.h"

const Map* MapsContainer::Find(MapType type, int index) const
{
    if (type == MapType::Tutorial)
        return &TutorialMap;
    const MapsPresset* preset = Maps.Find(type);
    return preset && index >= 0 && index < std::ssize(preset->Maps) ? &preset->Maps[index] : nullptr;
}
