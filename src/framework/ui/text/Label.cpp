#include "framework/ui/text/Label.h"

#include "framework/text/Locale.h"

#include <QRegularExpression>

namespace {

/// Left to the fallback, Chinese would be set in the Japanese face.
const char* FontFor(ELang language)
{
    switch (language) {
    case ELang::JA: return "Noto Sans CJK JP";
    case ELang::ZH: return "Noto Sans CJK SC";
    case ELang::KO: return "Noto Sans CJK KR";
    case ELang::HI: return "Noto Sans Devanagari";
    default: return "";
    }
}

} // namespace

QString Label::styled(const QString& text)
{
    static const QRegularExpression COLOR("&lt;color=#([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})&gt;");
    return text.toHtmlEscaped()
        .replace(COLOR, R"(<font color="#\2\1">)")
        .replace("&lt;/color&gt;", "</font>")
        .replace("&lt;b&gt;", "<b>")
        .replace("&lt;/b&gt;", "</b>")
        .replace('\n', "<br>");
}

void Label::Awake()
{
    if (const Locale* locale = Locale::Get())
        _scriptFont = FontFor(locale->CurrentLanguage());
}
