/*
 * Fills the wonder's name and then the builder's coloured culture name into the localised text,
 * replacing the /name/ and /fraction/ marks.
 */
#include "civilisations/wonders/MiracleSettings.h"

#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "framework/text/StringUtility.h"

std::string MiracleSettings::GetBuiltNotify(const HexUpgrade& wonder, const Fraction& builder) const
{
    const std::string text = Replace(WhenBuiltNotify.Text(), "/name/", wonder.NameLocale());
    return Replace(text, "/fraction/", builder.Culture().ColoredName());
}
