/*
 * Builds the sentences of offers and refusals by putting names and coloured terms in place of the
 * keys in localised texts.
 */
#include "civilisations/diplomacy/OfferSettings.h"

#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"

std::string OfferSettings::GetPeaceString(const Fraction& civilization) const
{
    const std::string peace = StringUtility::GetColoredString(Locale::GetText("SID_PEACE_AGREEMENT_SMALL"), PeaceColor);
    // The inner Replace puts in the culture's name, the outer one the coloured term. A text
    // "/Culture/: /Peace/" becomes the name, a colon and the term.
    return Replace(Replace(PeaceString.Text(), CultureKey, civilization.Culture().ColoredName()), PeaceKey, peace);
}

std::string OfferSettings::GetEmbassyString(const Fraction& civilization) const
{
    const std::string embassy = StringUtility::GetColoredString(Locale::GetText("SID_EMBASSY"), EmbassyColor);
    return Replace(Replace(EmbassyString.Text(), CultureKey, civilization.Culture().ColoredName()), EmbassyKey,
                   embassy);
}

std::string OfferSettings::GetPeaceRejectString(const Fraction& civilization) const
{
    // Refusals take the plain name, while offers take the coloured one.
    return Replace(PeaceReject.Text(), CultureKey, civilization.Culture().NameLocale());
}

std::string OfferSettings::GetEmbassyRejectString(const Fraction& civilization) const
{
    return Replace(EmbassyReject.Text(), CultureKey, civilization.Culture().NameLocale());
}
