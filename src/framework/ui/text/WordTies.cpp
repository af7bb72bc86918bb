#include "framework/ui/text/WordTies.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

constexpr QChar NO_BREAK_SPACE(0x00A0);
/// Takes no room, and no line may break on either side of it.
constexpr QChar WORD_JOINER(0x2060);
/// A paragraph in a script that may break between any two letters ends on at least so many of them.
constexpr int FEWEST_LAST_LETTERS = 3;

bool IsHyphen(QChar letter)
{
    return letter == '-' || letter == QChar(0x2010);
}

/// A paragraph as its reader sees it, without our tags, and where each of its letters stands in the markup.
struct SeenText {
    QString Letters;
    std::vector<qsizetype> Places;
};

SeenText SeenIn(const QString& markup)
{
    static const QRegularExpression TAG("<color=[^<>]*>|</color>|</?b>");
    SeenText seen;
    const auto add = [&](qsizetype from, qsizetype to) {
        for (qsizetype at = from; at < to; ++at) {
            seen.Letters.append(markup[at]);
            seen.Places.push_back(at);
        }
    };
    qsizetype done = 0;
    for (auto tags = TAG.globalMatch(markup); tags.hasNext();) {
        const QRegularExpressionMatch tag = tags.next();
        add(done, tag.capturedStart());
        done = tag.capturedEnd();
    }
    add(done, markup.size());
    return seen;
}

/// The boundaries between the graphemes of `letters` strictly inside the range, as offsets into it.
std::vector<qsizetype> GraphemeJoints(const QString& letters, qsizetype from, qsizetype to)
{
    std::vector<qsizetype> joints;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, letters);
    graphemes.setPosition(from);
    for (qsizetype at = graphemes.toNextBoundary(); at > from && at < to; at = graphemes.toNextBoundary())
        joints.push_back(at);
    return joints;
}

/// In a script that breaks anywhere, a name or a number in its own colour is kept whole.
void JoinFilledInValues(const QString& paragraph, std::vector<qsizetype>& joins)
{
    static const QRegularExpression VALUE("<color=[^<>]*>([^<>]+)</color>");
    for (auto values = VALUE.globalMatch(paragraph); values.hasNext();) {
        const QRegularExpressionMatch value = values.next();
        const QString word = value.captured(1);
        const bool isOneWord =
            std::ranges::all_of(word, [](QChar letter) { return letter.isLetterOrNumber() || letter.isMark(); });
        if (!isOneWord || !std::ranges::any_of(word, BreaksAnywhere))
            continue;
        for (const qsizetype joint : GraphemeJoints(word, 0, word.size()))
            joins.push_back(value.capturedStart(1) + joint);
    }
}

/// The last few letters go to the next line together, where any two letters may be parted.
void JoinLastLetters(const SeenText& seen, qsizetype end, std::vector<qsizetype>& joins)
{
    qsizetype start = end;
    int letters = 0;
    bool breaksAnywhere = false;
    while (start > 0 && letters < FEWEST_LAST_LETTERS) {
        const QChar letter = seen.Letters[--start];
        if (letter.isSpace())
            return;
        letters += letter.isLetterOrNumber() ? 1 : 0;
        breaksAnywhere = breaksAnywhere || BreaksAnywhere(letter);
    }
    if (!breaksAnywhere || start == 0)
        return;
    for (const qsizetype joint : GraphemeJoints(seen.Letters, start, end))
        joins.push_back(seen.Places[joint]);
}

/// Ties the last word to the one before, so that wrapping never leaves a word alone on the last line. A paragraph of
/// two words keeps its one place to break. The last word does not break at its hyphens either.
QString TiedParagraph(QString paragraph)
{
    // Most texts are a figure or a word or two, with no tag, hyphen or letter of a script that breaks anywhere, and
    // every label's text passes through here each time it changes.
    const bool needsNoTie = paragraph.count(' ') < 2 && std::ranges::none_of(paragraph, [](QChar letter) {
                                return letter == '<' || IsHyphen(letter) || BreaksAnywhere(letter);
                            });
    if (needsNoTie)
        return paragraph;

    std::vector<qsizetype> joins;
    JoinFilledInValues(paragraph, joins);

    const SeenText seen = SeenIn(paragraph);
    const QString words = seen.Letters.trimmed();
    if (words.isEmpty())
        return paragraph;
    const qsizetype start = seen.Letters.indexOf(words);
    const qsizetype end = start + words.size();
    const qsizetype lastSpace = seen.Letters.lastIndexOf(' ', end - 1);
    for (qsizetype at = std::max(lastSpace, start) + 1; at + 1 < end; ++at) {
        if (IsHyphen(seen.Letters[at]))
            joins.push_back(seen.Places[at + 1]);
    }
    JoinLastLetters(seen, end, joins);
    if (words.count(' ') >= 2)
        paragraph[seen.Places[lastSpace]] = NO_BREAK_SPACE;

    std::ranges::sort(joins, std::greater{});
    joins.erase(std::unique(joins.begin(), joins.end()), joins.end());
    for (const qsizetype at : joins)
        paragraph.insert(at, WORD_JOINER);
    return paragraph;
}

} // namespace

bool BreaksAnywhere(QChar letter)
{
    switch (letter.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul: return true;
    default: return false;
    }
}

QString WithWordsTied(const QString& text)
{
    QStringList paragraphs = text.split('\n');
    for (QString& paragraph : paragraphs)
        paragraph = TiedParagraph(paragraph);
    return paragraphs.join('\n');
}
