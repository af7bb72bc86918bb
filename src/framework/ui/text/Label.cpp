#include "framework/ui/text/Label.h"

#include "engine/input/Input.h"
#include "framework/text/Locale.h"
#include "framework/ui/text/WordTies.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMetaMethod>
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

/// Gives a contrast of 4.5 to 1 with the lightest slate.
constexpr float READABLE_LUMINANCE = 0.36F;

bool IsLight(Color color)
{
    constexpr Vec3 WEIGHTS{0.2126F, 0.7152F, 0.0722F};
    constexpr Vec3 GAMMA{2.2F};
    return glm::dot(WEIGHTS, glm::pow(Vec3{color.R, color.G, color.B}, GAMMA)) >= READABLE_LUMINANCE;
}

Color Lightened(Color color)
{
    while (!IsLight(color))
        color = Mix(color, {1, 1, 1, color.A}, 0.05F);
    return color;
}

constexpr QChar NO_BREAK_SPACE(0x00A0);

/// How far the middle of the capitals, or of a script's letters up to its headline, lies below the middle of the
/// line's box, as a share of the size.
qreal DropInLine(const QString& family)
{
    static QHash<QString, qreal> drops;
    if (const auto known = drops.constFind(family); known != drops.constEnd())
        return *known;
    constexpr int SIZE = 100;
    QFont font(family);
    font.setPixelSize(SIZE);
    const QFontMetricsF metrics(font);
    return drops[family] = (metrics.ascent() - metrics.descent() - metrics.capHeight()) / 2 / SIZE;
}

} // namespace

QString Label::styled(const QString& text, const QColor& textColor)
{
    // Texts name their colours in hexadecimal; the log's own messages also use plain names such as "yellow".
    static const QRegularExpression COLOR("&lt;color=(#[0-9A-Fa-f]{8}|[A-Za-z]+)&gt;");
    QString markup = WithWordsTied(text).toHtmlEscaped();
    // Most texts have no colour, and a search for the tag costs more than a look for its start.
    if (markup.contains(u"&lt;color=")) {
        for (auto tag = COLOR.match(markup); tag.hasMatch(); tag = COLOR.match(markup)) {
            const QString name = tag.captured(1);
            const QColor named(name);
            const Color color = name.startsWith('#') ? Color::Parse(name.toStdString()).value()
                                                     : FromQt(named.isValid() ? named : textColor);
            const QColor shown = ToQt(IsLight(FromQt(textColor)) ? Lightened(color) : color);
            markup.replace(tag.capturedStart(), tag.capturedLength(),
                           QString(R"(<font color="%1">)").arg(shown.name(QColor::HexArgb)));
        }
    }
    return markup.replace("&lt;/color&gt;", "</font>")
        .replace("&lt;b&gt;", "<b>")
        .replace("&lt;/b&gt;", "</b>")
        .replace('\n', "<br>")
        .replace(NO_BREAK_SPACE, "&nbsp;"); // styled text takes the bare character for a space like any other
}

void Label::KeepOffHover()
{
    // Until a mouse is used, as on a phone, nothing hovers, and a text may keep the hover that Qt gives it: taking
    // it away walks up the whole interface.
    if (!Input::Get().HasMouse)
        return;
    const QList<QQuickItem*> children = childItems();
    for (QQuickItem* child : children)
        child->setAcceptHoverEvents(false);
}

qreal Label::lift(const QString& family, const QString& besideFamily)
{
    return family == besideFamily ? 0 : DropInLine(besideFamily) - DropInLine(family);
}

void Label::Awake()
{
    static const QMetaMethod KEEP_OFF_HOVER = staticMetaObject.method(staticMetaObject.indexOfSlot("KeepOffHover()"));
    const QList<QQuickItem*> children = childItems();
    for (QQuickItem* child : children) {
        const QMetaObject& kind = *child->metaObject();
        if (const int changed = kind.indexOfSignal("textChanged(QString)"); changed >= 0)
            connect(child, kind.method(changed), this, KEEP_OFF_HOVER);
    }
    KeepOffHover();
    if (!Input::Get().HasMouse)
        Input::Get().MouseFound.SubscribeOnce(*this, &Label::KeepOffHover);
    Locale::Translate(*this, [this] {
        if (const Locale* locale = Locale::Get())
            _scriptFont = FontFor(locale->CurrentLanguage());
    });
}
