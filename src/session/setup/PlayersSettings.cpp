/*
 * Draws leader names from a shrinking pool, which is empty until Reset fills it.
 */
#include "session/setup/PlayersSettings.h"

#include "engine/core/Random.h"

std::string PlayersSettings::GetName()
{
    std::string name = Random::Pick(_notUsedNames);
    _notUsedNames.erase(std::ranges::find(_notUsedNames, name));
    return name;
}
