/*
 * Puts the loot amount into the localised text for a captured camp.
 */
#include "civilisations/ai/BarbariansSettings.h"

#include "framework/text/StringUtility.h"

std::string BarbariansSettings::GetBarbarinasCaptureMessage() const
{
    return Replace(BarbariansCityCapturedLocale(), "/money/", PlainNumber(LootReward));
}
