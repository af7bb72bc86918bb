/*
 * Turns a city's state into four short texts, two of which set what was used in this turn against
 * its limit.
 */
#include "interface/city/CityStatsPresent.h"

#include "civilisations/cities/CitiesSettings.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/fraction/Fraction.h"
#include "framework/text/StringUtility.h"

namespace {

std::string GrowthOf(const CityModifier& city)
{
    const std::vector<CityLevel>& levels = city.Owner()->Feature().CitiesSettings().CityLevels;
    const int nextLevel = city.TargetLevel() + 1;
    // With 4 levels, a city at TargetLevel 3 gets nextLevel 4, which is past the last index, so it
    // has no goal to show.
    if (nextLevel >= std::ssize(levels))
        return "Max.";
    // The goal is one above the Population of the next level: 9 there is written as 10.
    return StringUtility::GetShortenStringValue(city.Population(), true) + "/" +
           StringUtility::GetShortenStringValue(levels[nextLevel].Population + 1, true);
}

} // namespace

void CityStatsPresent::Present(const CityModifier& city)
{
    const CityInteractions& turn = city.CityInteractions();
    _population->SetText(GrowthOf(city));
    _income->SetText(StringUtility::GetShortenStringValue(city.Income(), true));
    _units->SetText(UsedOf(turn.PurchasedUnitsOnThisTurn(), turn.MaxUnitsLimit(), false));
    _buildings->SetText(UsedOf(turn.BuildingsOnThisTurn(), turn.MaxBuildingLimit(), true));
}

std::string CityStatsPresent::UsedOf(int used, int limit, bool marksNoRoom) const
{
    const auto written = [](int number, bool isColored, const QColor& color) {
        const std::string text = std::to_string(number);
        return isColored ? StringUtility::GetColoredString(text, FromQt(color)) : text;
    };
    // With 1 used of 2, the 1 is coloured; with 2 of 2, both are plain. At 0 of 0 only the limit
    // can be coloured, and only for buildings.
    return written(used, used < limit, *_noLimitColor) + "/" + written(limit, marksNoRoom && limit == 0, *_limitColor);
}
