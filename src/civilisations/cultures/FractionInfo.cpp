/*
 * Builds the display names of a culture and its cities.
 */
#include "civilisations/cultures/FractionInfo.h"

#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"

#include <fmt/format.h>

std::string FractionInfo::ColoredName() const
{
    return StringUtility::GetColoredString(NameLocale(), BorderColor);
}

std::string FractionInfo::GetCityName(int num) const
{
    if (num < std::ssize(CityNames))
        return CityNames.at(num).Text();
    // With 10 names listed, num 10 gets the suffix 1 and num 11 the suffix 2.
    return fmt::format("{}_{}", Locale::GetText("SID_CITY"), num - std::ssize(CityNames) + 1);
}
