/*
 * Measures the texts of every language against the English ones. CheckTexts reads English first,
 * checks that the texts mentioned elsewhere in the content exist there, and then sends each other
 * language through CheckTranslation. There the keys must agree in both directions, and each text
 * must have the placeholders of its English original.
 */
#include "check-content/Rules.h"

#include "engine/assets/Mentions.h"
#include "engine/assets/Resources.h"
#include "engine/records/Records.h"
#include "framework/text/Locale.h"
#include "framework/text/LocaleData.h"

#include <fmt/ranges.h>

#include <map>
#include <regex>
#include <set>

namespace {

using Texts = std::map<std::string, std::string>;

Texts ReadTexts(ELang lang, Findings& findings)
{
    const std::string file = Locale::FileOf(lang);
    const auto table = ReadContent<LocaleData>(Resources::Require(file), file);
    findings.Require(table.langCode == EnumName(lang), file + ": langCode", "expected {}", EnumName(lang));

    Texts texts;
    for (const LocaleEntry& entry : table.data) {
        const std::string place = fmt::format("{}: {}", file, entry.sid);
        // emplace does not overwrite, so the first text of a repeated key is the one that later
        // checks see.
        findings.Require(texts.emplace(entry.sid, entry.localeString).second, place, "the key is repeated");
        findings.Require(!entry.localeString.empty(), place, "the text is empty");
    }
    return texts;
}

/// Such as "/city_name/" and "{0}".
std::set<std::string> PlaceholdersOf(const std::string& text)
{
    // Static, so that the pattern is compiled once and not for each text. Matches do not overlap:
    // "/a/b/" yields only "/a/".
    static const std::regex PLACEHOLDER(R"(/\w+/|\{\d+\})");
    // As a set, this ignores order and repetition, which a translation may change: "{1} {0} {0}"
    // equals "{0} {1}".
    return {std::sregex_token_iterator(text.begin(), text.end(), PLACEHOLDER), {}};
}

void CheckTranslation(ELang lang, const Texts& english, Findings& findings)
{
    const Texts texts = ReadTexts(lang, findings);
    const auto placeOf = [lang](const std::string& key) { return fmt::format("{}: {}", Locale::FileOf(lang), key); };
    for (const auto& [key, text] : texts)
        findings.Require(english.contains(key), placeOf(key), "English has no such key");

    for (const auto& [key, original] : english) {
        const auto translation = texts.find(key);
        // Without the continue, the comparison below would read through the end iterator.
        if (translation == texts.end()) {
            findings.Add(placeOf(key), "the text is missing");
            continue;
        }
        const std::set<std::string> placeholders = PlaceholdersOf(original);
        findings.Require(PlaceholdersOf(translation->second) == placeholders, placeOf(key),
                         "expected the placeholders [{}]", fmt::join(placeholders, " "));
    }
}

} // namespace

void CheckTexts(const GlobalSOContainer&, Findings& findings)
{
    const Texts english = ReadTexts(ELang::EN, findings);
    for (const auto& [key, place] : Mentions::Texts())
        findings.Require(english.contains(key), place, "{} has no text {}", Locale::FileOf(ELang::EN), key);

    for (const ELang lang : EnumValues<ELang>()) {
        // NONE stands for no language, and English would only be compared with itself.
        if (lang != ELang::NONE && lang != ELang::EN)
            CheckTranslation(lang, english, findings);
    }
}
