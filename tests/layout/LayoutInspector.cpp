/*
 * Measures the visible items of the running game and gathers a line of complaint for each rule
 * that one of them breaks. Inspect walks the items once, judging buttons and labels on the spot
 * and keeping the areas of labels and of the interface's surfaces. The passes that compare those
 * areas with one another need the full lists, so they come after the walk. The kept areas are in
 * the screen's coordinates, whatever parent an item has. Line breaks are judged on a TextReplica,
 * and only while it agrees with the item on the screen.
 */
#include "layout/LayoutInspector.h"

#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/text/Label.h"
#include "framework/ui/text/WordTies.h"
#include "harness/GameDriver.h"
#include "layout/TextReplica.h"
#include "platform/window/GameWindow.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QRegularExpression>

namespace {

constexpr qreal TOUCH_SIZE = 44;
constexpr int SMALLEST_TEXT = 11;
/// For rounding.
constexpr qreal SLACK = 1;
/// A line's box is this much higher than its letters, above and below.
constexpr qreal LEADING = 2;
/// A last line narrower than this share of the widest holds a short word.
constexpr qreal SHORT_SHARE = 1.0 / 3;
/// In a script that may break between any two letters, fewer than this many on the last line are a short word.
constexpr int FEWEST_LAST_LETTERS = 3;

/// The nearest item, from this one outwards, that the test holds for.
template <class Test>
const QQuickItem* Enclosing(const QQuickItem& item, Test test)
{
    // Starts with the item itself, so an item can be its own answer; null means that nothing up to
    // the root passed the test.
    const QQuickItem* outer = &item;
    while (outer && !test(*outer))
        outer = outer->parentItem();
    return outer;
}

const QQuickItem* Enclosing(const QQuickItem& item, const char* className)
{
    return Enclosing(item, [className](const QQuickItem& outer) { return outer.inherits(className); });
}

bool IsFadedOut(const QQuickItem& item)
{
    // An item's own opacity says nothing of its parents', so one transparent ancestor is enough to
    // hide it.
    return Enclosing(item, [](const QQuickItem& outer) { return outer.opacity() == 0; }) != nullptr;
}

/// What scrolls, or hangs over the map, may leave the screen.
bool Roams(const QQuickItem& item)
{
    return Enclosing(item, "QQuickFlickable") || Enclosing(item, "OverheadWidgets");
}

bool IsClassOf(const QQuickItem& item, const char* prefix)
{
    // A type written in QML has a suffix such as _QMLTYPE_3 in its class name, which the exact
    // match of inherits() would miss.
    return QLatin1String(item.metaObject()->className()).startsWith(QLatin1String(prefix));
}

bool Holds(const QRectF& outer, const QRectF& inner)
{
    // An inner edge may stand out by up to SLACK on each side and still count as held.
    return outer.adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(inner);
}

QString Describe(const QQuickItem& item)
{
    // Many items have no name of their own, so the complaint names the nearest ancestor that has
    // one, and a label is quoted as well.
    const QQuickItem* named = Enclosing(item, [](const QQuickItem& outer) { return !outer.objectName().isEmpty(); });
    const QString name = named ? named->objectName() : "the screen";
    const auto* label = qobject_cast<const Label*>(&item);
    return label ? QString("\"%1\" in %2").arg(ToQt(label->Text()), name) : name;
}

/// Where a text's lines stand in it.
QRectF WrittenPart(const QQuickItem& text)
{
    const QSizeF size(text.property("contentWidth").toReal(), text.property("contentHeight").toReal());
    const auto alignment = Qt::Alignment(text.property("horizontalAlignment").toInt()) |
                           Qt::Alignment(text.property("verticalAlignment").toInt());
    const auto share = [alignment](Qt::AlignmentFlag start, Qt::AlignmentFlag end) {
        // The share of the free room that lies before the text. In an item 100 wide with 60 of
        // content, 40 are free: the text starts at 0 when left aligned, at 20 when centred and at
        // 40 when right aligned.
        return alignment.testFlag(start) ? 0 : alignment.testFlag(end) ? 1 : 0.5;
    };
    return {QPointF((text.width() - size.width()) * share(Qt::AlignLeft, Qt::AlignRight),
                    (text.height() - size.height()) * share(Qt::AlignTop, Qt::AlignBottom)),
            size};
}

bool IsBetweenWords(QChar letter)
{
    return letter.isSpace() || letter.category() == QChar::Punctuation_Dash || letter == '/';
}

/// Joiners, which take no room, are part of the word.
bool IsWordLetter(QChar letter)
{
    return letter.isLetterOrNumber() || letter.isMark() || letter.category() == QChar::Other_Format;
}

/// The spans in their own colour that are single words: the names and numbers that were filled in. The unseen rest
/// of a line that is being typed is none.
std::vector<std::pair<int, int>> FilledInValues(const QTextLayout& layout)
{
    // Each pair is a start and the position just past the end, counted in the layout's text.
    std::vector<std::pair<int, int>> values;
    for (const QTextLayout::FormatRange& range : layout.formats()) {
        const bool isSeen =
            range.format.hasProperty(QTextFormat::ForegroundBrush) && range.format.foreground().color().alpha() > 0;
        const QStringView span = QStringView(layout.text()).mid(range.start, range.length);
        if (isSeen && std::ranges::all_of(span, IsWordLetter))
            values.emplace_back(range.start, range.start + range.length);
    }
    return values;
}

int LettersIn(QStringView text)
{
    return static_cast<int>(std::ranges::count_if(text, [](QChar letter) { return letter.isLetterOrNumber(); }));
}

} // namespace

// The banner is looked up once, here; null means that there is none, and the check against it is
// then skipped.
LayoutInspector::LayoutInspector(GameDriver& driver)
    : _driver(driver), _screen(driver.Window().Screen()), _banner(driver.Find("adBanner"))
{}

// Nothing that is gathered gets cleared, so a second call on the same inspector would add to the
// findings of the first. The layout test makes a new inspector for each stop.
QStringList LayoutInspector::Inspect()
{
    // A scene that is still being built lies hidden behind it.
    const QQuickItem* loadingScreen = _driver.Find("loadingScreen");
    for (QQuickItem* item : _driver.VisibleItems()) {
        if (loadingScreen && !loadingScreen->isAncestorOf(item))
            continue;
        if (IsFadedOut(*item))
            continue;
        if (auto* button = qobject_cast<SimpleButton*>(item))
            InspectButton(*button);
        // Only surfaces of the gameplay interface are kept, as these are what can cover the labels
        // over the map.
        if ((IsClassOf(*item, "Slab") || IsClassOf(*item, "ButtonPlate")) && Enclosing(*item, "GameplayInterface"))
            _surfaces.push_back(item);

        const auto* label = qobject_cast<const Label*>(item);
        if (label && !label->Text().empty()) {
            // The label's first child is the item that draws the text, so a label with text has to
            // have one.
            const QQuickItem& body = *label->childItems().front();
            InspectWording(*label, body);
            InspectFit(*label, body);
            InspectLines(*label, body);
        }
    }
    InspectOverlaps();
    InspectWorldLabels();
    return _complaints;
}

void LayoutInspector::InspectButton(SimpleButton& button)
{
    const QRectF area = AreaOf(button, button.boundingRect());
    // The shorter side counts, with half a unit let off for rounding: 43.6 passes and 43.5 does
    // not.
    Require(std::min(area.width(), area.height()) > TOUCH_SIZE - SLACK / 2, button, "is too small for a finger");
    if (!Roams(button)) {
        Require(Holds(_screen.boundingRect(), area), button, "is off the screen");
        // The buttons of the AdScreen itself may share their place with the banner.
        Require(!_banner || !area.intersects(AreaOf(*_banner, _banner->boundingRect())) ||
                    Enclosing(button, "AdScreen"),
                button, "is under the banner");
    }

    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    // Without an accessible interface the name stays empty, so both checks below complain.
    const QString name = accessible ? accessible->text(QAccessible::Name) : "";
    Require(accessible && accessible->role() == QAccessible::Button, button, "is no button to a screen reader");
    Require(!name.isEmpty() && !name.contains("SID_") && !name.contains('<'), button, "is read aloud as: " + name);
}

void LayoutInspector::InspectWording(const Label& label, const QQuickItem& body)
{
    // A key, a placeholder of either kind, or a tag that has been left as text.
    static const QRegularExpression RAW(R"(SID_|(?<!<)/[A-Za-z_]+/|\{\w*\}|&lt;)");
    // Looks at what the item shows, not at label.Text(), so a key such as /gold/ or a placeholder
    // such as {0} counts only if it has reached the screen.
    Require(!body.property("text").toString().contains(RAW), label, "is not ready to be read");

    const QFontMetrics font(body.property("font").value<QFont>());
    // Spaces, line breaks and other characters that are not printed need no glyph. Whole code
    // points are tested, since half of a surrogate pair is no letter.
    const auto isDrawn = [&font](uint letter) { return !QChar::isPrint(letter) || font.inFontUcs4(letter); };
    Require(std::ranges::all_of(ToQt(label.Text()).toUcs4(), isDrawn), label, "has a letter that no font has");
}

void LayoutInspector::InspectFit(const Label& label, const QQuickItem& body)
{
    // The leading may stick out, as only the letters have to fit. With SLACK on top, a text's box
    // may start 3 units above its label: trimmed by 2, it is 1 over, which Holds still accepts.
    const QRectF written = WrittenPart(body).adjusted(0, LEADING, 0, -LEADING);
    Require(Holds(label.boundingRect(), written) && !body.property("truncated").toBool(), label, "does not fit");
    Require(body.property("font").value<QFont>().pixelSize() >= SMALLEST_TEXT, label, "is too small to read");

    const QRectF area = AreaOf(body, written);
    if (!Roams(label)) {
        Require(Holds(_screen.boundingRect(), area), label, "is off the screen");
        // The nearest panel is the one that counts when panels are nested.
        const QQuickItem* slab = Enclosing(label, [](const QQuickItem& outer) { return IsClassOf(outer, "Slab"); });
        Require(!slab || Holds(AreaOf(*slab, slab->boundingRect()), area), label, "sticks out of its panel");
    }
    // Sorted here for the two later passes: letterings are compared with each other, world labels
    // only with the interface's surfaces.
    if (!Enclosing(label, "OverheadWidgets"))
        _letterings.push_back({&label, area});
    else
        _worldLabels.push_back({&label, area});
}

QStringList LayoutInspector::InspectWrapping(const Label& label)
{
    QQuickItem& body = *label.childItems().front();
    // A new width may still be waiting to be laid out. The item has to catch up first, or the copy
    // would be compared with its old lines.
    body.ensurePolished();
    InspectLines(label, body);
    return _complaints;
}

void LayoutInspector::InspectLines(const Label& label, const QQuickItem& body)
{
    const TextReplica replica(body);
    Require(replica.Difference().isEmpty(), label,
            "is laid out otherwise than the inspector's copy of its lines: " + replica.Difference());
    // The breaks of a copy that has gone its own way say nothing about the screen, so the one
    // complaint above has to do.
    if (!replica.Difference().isEmpty())
        return;
    const QTextLayout& layout = replica.Layout();
    const QString text = layout.text();
    const auto values = FilledInValues(layout);
    // Up to eight letters from either side of the break, with a bar where the line ends.
    const auto around = [&text](int at) { return text.mid(std::max(0, at - 8), 8) + '|' + text.mid(at, 8); };

    qreal widest = 0;
    int paragraphStart = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int end = line.textStart() + line.textLength();
        widest = std::max(widest, line.naturalTextWidth());
        // The line was wrapped, not ended by the text itself, so the break must fall in a place
        // that is allowed.
        if (end < text.size() && text[end - 1] != QChar::LineSeparator) {
            const QChar before = text[end - 1];
            const QChar after = text[end];
            // Both comparisons are strict, so a break right before or after a value is fine. For a
            // value from 12 to 19, a break at 15 is wrong and one at 12 or 19 is not.
            const bool isInValue =
                std::ranges::any_of(values, [end](auto value) { return value.first < end && end < value.second; });
            Require(!isInValue, label, "breaks a name or a number: " + around(end));
            Require(IsBetweenWords(before) || after.isSpace() || BreaksAnywhere(before) || BreaksAnywhere(after), label,
                    "breaks inside a word: " + around(end));
            continue;
        }

        // The last line of a paragraph.
        const QString last = text.mid(line.textStart(), line.textLength()).trimmed();
        const QString paragraph = text.mid(paragraphStart, end - paragraphStart).simplified();
        // Where letters break anywhere, the letters are counted. Elsewhere the last line must be a
        // single word, in a paragraph of at least three, and narrower than a third of the widest
        // line. A no-break space counts as a second word.
        const bool isLone = std::ranges::any_of(last, BreaksAnywhere)
                                ? LettersIn(last) < FEWEST_LAST_LETTERS
                                : !last.contains(' ') && !last.contains(QChar::Nbsp) && paragraph.count(' ') >= 2 &&
                                      line.naturalTextWidth() < SHORT_SHARE * widest;
        // A paragraph that fits on one line has left nothing alone, however short it is.
        Require(line.textStart() == paragraphStart || !isLone, label,
                "leaves a short word alone on its last line: " + last);
        // A line separator in the text starts a new paragraph, which is measured against its own
        // widest line.
        paragraphStart = end;
        widest = 0;
    }
}

void LayoutInspector::InspectOverlaps()
{
    // One panel may well cover another.
    const auto panelOf = [](const Lettering& lettering) { return Enclosing(*lettering.Owner, "ShowHidePanel"); };
    for (auto first = _letterings.begin(); first != _letterings.end(); ++first) {
        for (auto second = first + 1; second != _letterings.end(); ++second) {
            // Labels outside any ShowHidePanel are not compared. Nor is a scrolling label with a
            // fixed one, since it may pass beneath it. Starting the second loop after the first
            // label reports each pair once.
            if (first->Area.intersects(second->Area) && panelOf(*first) && panelOf(*first) == panelOf(*second) &&
                Roams(*first->Owner) == Roams(*second->Owner))
                Require(false, *first->Owner, "runs into " + Describe(*second->Owner));
        }
    }
}

void LayoutInspector::InspectWorldLabels()
{
    for (const Lettering& lettering : _worldLabels) {
        for (const QQuickItem* surface : _surfaces) {
            if (lettering.Area.intersects(AreaOf(*surface, surface->boundingRect())))
                Require(false, *lettering.Owner, "is under " + Describe(*surface));
        }
    }
}

QRectF LayoutInspector::AreaOf(const QQuickItem& item, const QRectF& part) const
{
    return item.mapRectToItem(&_screen, part);
}

void LayoutInspector::Require(bool condition, const QQuickItem& item, const QString& complaint)
{
    // Complaints are collected and not thrown, so one inspection can report everything it finds.
    if (!condition)
        _complaints.append(Describe(item) + ' ' + complaint);
}
