/*
 * Checks the language tables against the English one. Tables are provided in place of the locale
 * files, first a good one for all languages and then a faulty one for some of them, and the
 * findings must match a full list.
 */
#include "app/GlobalSOContainer.h"
#include "check-content/Rules.h"
#include "engine/assets/Resources.h"
#include "engine/records/Records.h"
#include "framework/text/Locale.h"
#include "framework/text/LocaleData.h"
#include "support/EngineTest.h"

namespace {

using LocaleRules = EngineTest;

void ProvideTable(ELang lang, std::vector<LocaleEntry> entries)
{
    Resources::Provide(Locale::FileOf(lang), ToJson(LocaleData{std::string(EnumName(lang)), std::move(entries)}));
}

} // namespace

TEST_F(LocaleRules, EveryLanguageNeedsTheEnglishKeysWithTheirPlaceholders)
{
    const LocaleEntry gift{"SID_GIFT", "/name/ gives /gold/"};
    // With the same sound entry everywhere, whatever is found must come from the tables replaced
    // below.
    for (const ELang lang : EnumValues<ELang>())
        ProvideTable(lang, {gift});
    // The placeholders stand in another order here, which is allowed: no finding is expected for
    // Russian.
    ProvideTable(ELang::RU, {{"SID_GIFT", "/gold/ from /name/"}});
    ProvideTable(ELang::TR, {});
    ProvideTable(ELang::ES, {{"SID_GIFT", "/name/ gives /oro/"}});
    ProvideTable(ELang::PT, {gift, gift});
    ProvideTable(ELang::KO, {gift, {"SID_OLD", ""}});

    Findings findings;
    CheckTexts(GlobalSOContainer{}, findings);
    // ElementsAre wants exactly these lines in this order. The one odd Korean entry yields two of
    // them.
    EXPECT_THAT(findings.Lines(),
                testing::ElementsAre("locale/Locale_TR.json: SID_GIFT: the text is missing",
                                     "locale/Locale_ES.json: SID_GIFT: expected the placeholders [/gold/ /name/]",
                                     "locale/Locale_PT.json: SID_GIFT: the key is repeated",
                                     "locale/Locale_KO.json: SID_OLD: the text is empty",
                                     "locale/Locale_KO.json: SID_OLD: English has no such key"));
}
