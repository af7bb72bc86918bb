/*
 * Holds the texts of one language as plain records, described to Boost so that generic code can go
 * through their members by name.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

enum class ELang { NONE, EN, RU, TR, ES, PT, ID, FR, JA, IT, DE, HI, ZH, KO };
BOOST_DESCRIBE_ENUM(ELang, NONE, EN, RU, TR, ES, PT, ID, FR, JA, IT, DE, HI, ZH, KO)

struct LocaleEntry {
    std::string sid;
    std::string localeString;
};
BOOST_DESCRIBE_STRUCT(LocaleEntry, (), (sid, localeString))

/// One language's table as its file holds it.
struct LocaleData {
    std::string langCode;
    std::vector<LocaleEntry> data;

    // With the code "EN" this gives "Locale_EN.json" or "Locale_EN.bytes".
    std::string GetFileName(bool json) const { return "Locale_" + langCode + (json ? ".json" : ".bytes"); }
};
BOOST_DESCRIBE_STRUCT(LocaleData, (), (langCode, data))
