/*
 * Loads a language's JSON table and looks texts up by trimmed key. Init stores the chosen
 * language, then a routine reads it back, loads its table or else the English one, publishes the
 * component as the shared instance and raises the signal that refreshes texts set too early. Later
 * changes refill the table of the same object and raise its own event instead.
 */
#include "framework/text/Locale.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/records/Records.h"
#include "framework/storage/Persistence.h"
#include "framework/storage/SaveLoadData.h"
#include "framework/text/StringUtility.h"
#include "framework/text/TimerFormat.h"

#include <algorithm>
#include <cctype>

namespace {

// Null until Initialise has tried to load a table, which is how Translate knows that a refresh is
// still to come.
EngineStatic<Handle<Locale>> instance;
EngineStatic<CallbackList<>> firstTableLoaded;

/// Every character that Unicode counts as white space, in UTF-8.
constexpr std::string_view BLANKS[] = {
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

// Returns the blank itself because its length varies: a space is one byte, U+00A0 two and U+3000
// three. An empty result ends the loops in Trimmed.
std::string_view BlankAtStart(std::string_view text)
{
    const auto* blank = std::ranges::find_if(BLANKS, [text](std::string_view b) { return text.starts_with(b); });
    return blank != std::end(BLANKS) ? *blank : "";
}

// Every blank begins with a lead byte, so one found at the end of a text is never the tail of another letter.
std::string_view BlankAtEnd(std::string_view text)
{
    const auto* blank = std::ranges::find_if(BLANKS, [text](std::string_view b) { return text.ends_with(b); });
    return blank != std::end(BLANKS) ? *blank : "";
}

std::string_view Trimmed(std::string_view text)
{
    while (const size_t size = BlankAtStart(text).size())
        text.remove_prefix(size);
    while (const size_t size = BlankAtEnd(text).size())
        text.remove_suffix(size);
    return text;
}

ELang StoredLanguage()
{
    // The stored number may match no enumerator; its name is then empty and it counts as NONE.
    const auto stored = static_cast<ELang>(Persistence::ELang());
    return EnumName(stored).empty() ? ELang::NONE : stored;
}

/// A broken table counts as a missing one.
std::optional<LocaleData> ReadTable(ELang lang)
{
    try {
        std::optional<LocaleData> table = SaveLoadData::LoadObjectFromJSONRes<LocaleData>(Locale::FileOf(lang));
        // A table with an unknown language code is refused too, because InitLocaleDictionary takes
        // the current language from that code.
        if (table && ParseEnum<ELang>(table->langCode).value_or(ELang::NONE) != ELang::NONE)
            return table;
    } catch (const RecordError& error) {
        Log::Error("{}", error.what());
    }
    return std::nullopt;
}

} // namespace

std::string Locale::GetText(std::string_view sid)
{
    return *instance ? (*instance)->Get(sid) : std::string(sid);
}

Locale* Locale::Get()
{
    return *instance;
}

std::string Locale::Get(std::string_view sid) const
{
    const std::string key(Trimmed(sid));
    const auto entry = m_currentLocaleTable.find(key);
    // Without an entry, the trimmed key comes back: " SID_X " gives "SID_X".
    return entry != m_currentLocaleTable.end() ? entry->second : key;
}

void Locale::Translate(Mortal& listener, const std::function<void()>& setTexts)
{
    // Before the instance exists, GetText returns the bare keys, so these first texts are
    // placeholders for the later call.
    setTexts();
    if (!Get())
        firstTableLoaded->SubscribeOnce(listener, setTexts);
}

void Locale::Init(std::function<void(bool)> resultCallback, ELang lang)
{
    // An explicit language comes first, then the stored one if allowed, then the system's, which
    // is never NONE.
    if (lang == ELang::NONE && bSetLangFromPersistence)
        lang = StoredLanguage();
    if (lang == ELang::NONE)
        lang = SystemLanguageToStr(Application::Get().SystemLanguage);
    // Must come before the routine, which reads the language back from the store.
    SetLanguage(lang);
    StartRoutine(Initialise(std::move(resultCallback)));
}

void Locale::ChangeLanguage(ELang newLanguage)
{
    StartRoutine(Change(newLanguage));
}

void Locale::SetLanguage(ELang lang)
{
    if (lang == ELang::NONE) {
        Log::Error("Unable to set language: {0}", EnumName(lang));
        return;
    }
    Persistence::SetELang(static_cast<int>(lang));
    if (*instance)
        (*instance)->_currentLanguage = lang;
}

ELang Locale::SystemLanguageToStr(std::string_view systemLanguage)
{
    // "en_US" and "en-US" are both cut to "en" and raised to "EN"; a code that names no language
    // ends as English.
    std::string code(systemLanguage.substr(0, systemLanguage.find_first_of("_-")));
    for (char& letter : code)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const ELang lang = ParseEnum<ELang>(code).value_or(ELang::NONE);
    return lang == ELang::NONE ? ELang::EN : lang;
}

void Locale::SetTimePostfixes() const
{
    // Reads through the table, so it has to run again after each change of it.
    TimerFormat::SetTimePostfixes(Split(Get("SID_TIME_FORMAT"), ','));
}

std::string Locale::FileOf(ELang lang)
{
    return fmt::format("locale/Locale_{}.json", EnumName(lang));
}

Routine Locale::Initialise(std::function<void(bool)> resultCallback)
{
    _currentLanguage = StoredLanguage();
    std::optional<LocaleData> table = co_await LoadLanguageData(_currentLanguage);
    // The fallback changes the current language through the table's code, but the stored choice
    // stays.
    if (!table && _currentLanguage != ELang::EN) {
        Log::Error("Can't load locale {}. Try to load English", EnumName(_currentLanguage));
        table = co_await LoadLanguageData(ELang::EN);
    }
    if (table)
        InitLocaleDictionary(*table);
    *instance = this;
    SetTimePostfixes();
    // Listeners fetch their texts through the instance, which is therefore set first. The signal
    // is raised even when no table was loaded.
    firstTableLoaded->Raise();
    if (resultCallback)
        resultCallback(table.has_value());
}

Routine Locale::Change(ELang newLanguage)
{
    const std::optional<LocaleData> table = co_await LoadLanguageData(newLanguage);
    // Nothing has been touched yet, so a failed load keeps the old language and texts.
    if (!table)
        co_return;
    InitLocaleDictionary(*table);
    // InitLocaleDictionary has just set this from the loaded table, so the language stored is the
    // one really loaded.
    SetLanguage(_currentLanguage);
    SetTimePostfixes();
    e_onLanguageChangedEvent.Raise();
}

Task<std::optional<LocaleData>> Locale::LoadLanguageData(ELang lang)
{
    // The read below is synchronous; waiting a frame lets the caller of Init or ChangeLanguage go
    // on first.
    co_await NextFrame{};
    std::optional<LocaleData> table = ReadTable(lang);
    if (!table)
        Log::Error("[ERROR] Can't load Language Data with Lang = {}", EnumName(lang));
    co_return table;
}

void Locale::InitLocaleDictionary(const LocaleData& table)
{
    _currentLanguage = ParseEnum<ELang>(table.langCode).value_or(ELang::EN);
    // An empty table leaves the previous texts in place.
    if (table.data.empty())
        return;
    m_currentLocaleTable.clear();
    // When a sid is repeated, emplace keeps the first entry.
    for (const LocaleEntry& entry : table.data) {
        if (!entry.sid.empty())
            m_currentLocaleTable.emplace(entry.sid, entry.localeString);
    }
}
