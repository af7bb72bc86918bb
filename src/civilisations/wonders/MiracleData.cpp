/*
 * Builds the record of a wonder from an improvement and a hex, and measures its progress. City and
 * owner are fixed when the record is made, so a change of territory needs a new one. Progress is
 * read from the hex on each call, so the register's copy and the owner's copy agree about it.
 */
#include "civilisations/wonders/MiracleData.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/ModifiableHex.h"

namespace {

int StagesBuilt(const MiracleData& miracle)
{
    return miracle.Hex->ModifiableHex().ImprovmentModifier().BuildStady();
}

} // namespace

MiracleData MiracleData::Of(const ::HexUpgrade& wonder, HexDestination& hex)
{
    const FractionHexModifier& territory = hex.ModifiableHex().FractionHexModifier();
    return {
        .Hex = &hex,
        .HexUpgrade = &wonder,
        .CityOwner = territory.City(),
        .Owner = territory.Owner(),
        .MiracleType = wonder.BuildType,
        .HexID = hex.HexCreator().ID(),
    };
}

const HexUpgradeFeature& MiracleData::Feature() const
{
    return *HexUpgrade->Feature;
}

float MiracleUtility::GetProgression(const MiracleData& miracle)
{
    // The casts keep the fraction: 3 stages of 5 give 0.6, where whole-number division would give
    // 0. BuildsCount has to be above zero.
    return static_cast<float>(StagesBuilt(miracle)) / static_cast<float>(miracle.Feature().BuildsCount);
}

bool MiracleUtility::IsCompleted(const MiracleData& miracle)
{
    return StagesBuilt(miracle) == miracle.Feature().BuildsCount;
}

std::string MiracleUtility::GetProgressionInfo(const MiracleData& miracle)
{
    return fmt::format("{}/{}", StagesBuilt(miracle), miracle.Feature().BuildsCount);
}
