/*
 * Starts a status at its full duration and reports how much has elapsed.
 */
#include "civilisations/statuses/FractionStatus.h"

FractionStatusData FractionStatus::GetNewData(const Fraction&) const
{
    return {.Type = StatusType, .RemainingTurns = Duration, .Name = NameLocale(), .TargetHexes = {}};
}

float StatusUtility::GetStatusProgress(const FractionStatusData& data, const FractionStatus& status)
{
    // Duration 4 with 3 turns left gives 1 / 4 = 0.25; without the casts it would truncate to 0.
    return static_cast<float>(status.Duration - data.RemainingTurns) / static_cast<float>(status.Duration);
}

std::string StatusUtility::GetStatusInfo(const FractionStatusData& data, const FractionStatus& status)
{
    return fmt::format("{}/{}", status.Duration - data.RemainingTurns, status.Duration);
}
