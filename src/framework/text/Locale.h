#pragma once

#include "engine/scene/Component.h"
#include "framework/text/LocaleData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

/// The texts of the player's language.
class Locale final : public Component {
public:
    /// With `setLangFromPersistence`, a stored choice of language wins over the system's.
    explicit Locale(bool setLangFromPersistence = false) : bSetLangFromPersistence(setLangFromPersistence) {}

    CallbackList<> e_onLanguageChangedEvent;

    /// The key itself where there is no text for it.
    static std::string GetText(std::string_view sid);
    static Locale* Get();
    std::string Get(std::string_view sid) const;

    /// Sets the listener's texts now and, if the first table is still on its way, once more when it has come.
    static void Translate(Mortal& listener, const std::function<void()>& setTexts);

    /// Loads the table over the next frames and tells whether there was one. NONE chooses the language.
    void Init(std::function<void(bool)> resultCallback, ELang lang = ELang::NONE);
    void ChangeLanguage(ELang newLanguage);

    /// Stores the choice; it loads nothing.
    static void SetLanguage(ELang lang);
    static ELang SystemLanguageToStr(std::string_view systemLanguage);
    ELang CurrentLanguage() const { return _currentLanguage; }
    void SetTimePostfixes() const;

    static std::string FileOf(ELang lang);

private:
    Routine Initialise(std::function<void(bool)> resultCallback);
    Routine Change(ELang newLanguage);
    static Task<std::optional<LocaleData>> LoadLanguageData(ELang lang);
    void InitLocaleDictionary(const LocaleData& table);

    bool bSetLangFromPersistence;
    std::unordered_map<std::string, std::string> m_currentLocaleTable;
    ELang _currentLanguage = ELang::NONE;
};
