/*
 * Keeps the locale keys, colours and placeholders for peace and embassy offers, and turns them
 * into text on request. The table captions come straight from their keys; the other texts have a
 * civilisation's name filled in.
 */
#pragma once

#include "engine/maths/Color.h"
#include "framework/text/LocaleKey.h"

#include <boost/describe.hpp>

#include <array>
#include <string>

class Fraction;

/// The words in which computer civilisations make offers and turn them down.
struct OfferSettings {
    LocaleKey PeaceTable{"SID_PEACE_AGREEMENT_TABLE"};
    LocaleKey PeaceString{"SID_OFFER_TO_CONCLUDE"};
    LocaleKey PeaceReject{"SID_REJECTED_A_PEACE_AGREEM"};
    // Has no value here, unlike the keys, and is therefore named in REQUIRED_FIELDS.
    Color PeaceColor;

    LocaleKey EmbassyTable{"SID_OPEN_AN_EMBASSY_TABLE"};
    LocaleKey EmbassyString{"SID_OFFER_TO_OPEN_EMBASSY"};
    LocaleKey EmbassyReject{"SID_REJECTED_TO_OPEN_EMBASSY"};
    Color EmbassyColor;

    // The placeholders in those texts.
    std::string CultureKey = "/Culture/";
    std::string PeaceKey = "/Peace/";
    std::string EmbassyKey = "/Embassy/";

    // These are plain strings that the compiler does not compare with the members, so renaming a
    // colour means changing it here too.
    static constexpr std::array REQUIRED_FIELDS{"PeaceColor", "EmbassyColor"};

    std::string PeaceTableLocale() const { return PeaceTable.Text(); }
    std::string EmbassyTableLocale() const { return EmbassyTable.Text(); }
    std::string GetPeaceString(const Fraction& civilization) const;
    std::string GetEmbassyString(const Fraction& civilization) const;
    std::string GetPeaceRejectString(const Fraction& civilization) const;
    std::string GetEmbassyRejectString(const Fraction& civilization) const;
};
// A new field stays invisible to Boost.Describe until it is added to this list.
BOOST_DESCRIBE_STRUCT(OfferSettings, (),
                      (PeaceTable, PeaceString, PeaceReject, PeaceColor, EmbassyTable, EmbassyString, EmbassyReject,
                       EmbassyColor, CultureKey, PeaceKey, EmbassyKey))
