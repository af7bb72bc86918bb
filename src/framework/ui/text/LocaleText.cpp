/*
 * Writes the translation of its key whenever the key or the language changes, until a text is set
 * by hand.
 */
#include "framework/ui/text/LocaleText.h"

#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"

void LocaleText::SetText(std::string_view newText, std::string_view sid)
{
    // Set before the key, whose change signal leads to Translate, which would write over the text.
    _isSetByHand = true;
    _key = ToQt(sid);
    Write(std::string(newText));
}

void LocaleText::UpdateText(const Locale& locale)
{
    // Translates by the remembered key even after a text was set by hand.
    Write(locale.Get(_key->toStdString()));
}

void LocaleText::Awake()
{
    Label::Awake();
    connect(this, &LocaleText::keyChanged, this, &LocaleText::Translate);
    Locale::Translate(*this, [this] { Translate(); });
}

void LocaleText::Translate()
{
    if (!_isSetByHand && !_key->isEmpty())
        Write(Locale::GetText(_key->toStdString()));
}

void LocaleText::Write(std::string text)
{
    SetText(_checkForNewLine ? Replace(std::move(text), "\\N", "\n") : text);
}
