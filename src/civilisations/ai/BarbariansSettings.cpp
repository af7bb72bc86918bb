#include "civilisations/ai/BarbariansSettings.h"

#include "framework/text/StringUtility.h"

std::string BarbariansSettings::GetBarbarinasCaptureMessage() const
{
    return Replace(BarbariansCityCaptured.Text(), "/money/", PlainNumber(LootReward));
}
