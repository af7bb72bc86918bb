#include "layout/TextReplica.h"

#include <QHash>
#include <QJSValue>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <vector>

namespace {

/// For the sums of a line's advances, which may be added up in another order.
constexpr qreal SLACK = 0.01;

/// The entities that Qt's styled text knows.
std::optional<QChar> Entity(const QString& name)
{
    static const QHash<QString, QChar> NAMED{{"lt", '<'},    {"gt", '>'},   {"amp", '&'},
                                             {"apos", '\''}, {"quot", '"'}, {"nbsp", QChar::Nbsp}};
    if (const auto named = NAMED.constFind(name); named != NAMED.constEnd())
        return *named;
    bool isNumber = false;
    const uint code = name.startsWith("#x") ? name.mid(2).toUInt(&isNumber, 16) : name.mid(1).toUInt(&isNumber);
    if (name.startsWith('#') && isNumber && code <= 0xFFFF)
        return QChar(code);
    return std::nullopt;
}

/// Reads styled text as the text item does: a run of white space is one space, set down only before what follows it,
/// and a range of formats starts or ends at each tag that opens or closes one.
class StyledReader {
public:
    QString Text;
    QList<QTextLayout::FormatRange> Formats;
    /// What the copy cannot stand for: a tag or an entity that our labels never write.
    QString Unknown;

    explicit StyledReader(const QString& styled)
    {
        for (qsizetype at = 0; at < styled.size() && Unknown.isEmpty();) {
            const QChar letter = styled[at];
            if (letter == '<')
                at = ReadTag(styled, at);
            else if (letter == '&')
                at = ReadEntity(styled, at);
            else if (letter.isSpace())
                at = ReadSpace(styled, at);
            else
                at = ReadLetters(styled, at);
        }
        CloseRange();
    }

private:
    std::vector<QTextCharFormat> _formats;
    qsizetype _rangeStart = 0;
    bool _formatChanged = false;
    bool _spaceDue = false;
    bool _afterSpace = true;

    void Put(QStringView letters)
    {
        if (_spaceDue)
            Text.append(' ');
        Text.append(letters);
        _spaceDue = false;
        _afterSpace = false;
    }

    qsizetype ReadLetters(const QString& styled, qsizetype at)
    {
        qsizetype end = at;
        while (end < styled.size() && styled[end] != '<' && styled[end] != '&' && !styled[end].isSpace())
            ++end;
        Put(QStringView(styled).mid(at, end - at));
        return end;
    }

    qsizetype ReadSpace(const QString& styled, qsizetype at)
    {
        _spaceDue = !_afterSpace;
        while (at < styled.size() && styled[at].isSpace())
            ++at;
        return at;
    }

    qsizetype ReadEntity(const QString& styled, qsizetype at)
    {
        const qsizetype end = styled.indexOf(';', at);
        const std::optional<QChar> letter = end < 0 ? std::nullopt : Entity(styled.mid(at + 1, end - at - 1));
        if (!letter) {
            Unknown = styled.mid(at, 8);
            return styled.size();
        }
        Put(QString(*letter));
        return end + 1;
    }

    qsizetype ReadTag(const QString& styled, qsizetype at)
    {
        static const QRegularExpression FONT_COLOR(R"re(^font color="([^"]+)"$)re");
        const qsizetype end = styled.indexOf('>', at);
        const QString tag = styled.mid(at + 1, end - at - 1);
        // The space before a tag goes with what precedes it.
        if (_spaceDue) {
            Text.append(' ');
            _spaceDue = false;
            _afterSpace = true;
        }
        CloseRange();

        QTextCharFormat format = _formats.empty() ? QTextCharFormat() : _formats.back();
        const QRegularExpressionMatch color = FONT_COLOR.match(tag);
        if (end < 0) {
            Unknown = styled.mid(at);
        } else if (tag == "br") {
            Text.append(QChar::LineSeparator);
            _afterSpace = true;
        } else if ((tag == "/b" || tag == "/font") && !_formats.empty()) {
            _formats.pop_back();
            _formatChanged = true;
        } else if (tag == "b" || color.hasMatch()) {
            if (tag == "b")
                format.setFontWeight(QFont::Bold);
            else
                format.setForeground(QColor(color.captured(1)));
            _formats.push_back(format);
            _formatChanged = true;
        } else {
            Unknown = '<' + tag + '>';
        }
        return end < 0 ? styled.size() : end + 1;
    }

    /// What has been read since the last tag takes the format that is open, as a range of its own if that has just
    /// changed.
    void CloseRange()
    {
        const qsizetype length = Text.size() - _rangeStart;
        if (length > 0 && !_formats.empty()) {
            if (_formatChanged || Formats.isEmpty())
                Formats.append({static_cast<int>(_rangeStart), static_cast<int>(length), _formats.back()});
            else
                Formats.last().length += static_cast<int>(length);
            _formatChanged = false;
        }
        _rangeStart = Text.size();
    }
};

} // namespace

TextReplica::TextReplica(const QQuickItem& text)
{
    constexpr int STYLED_TEXT = 4;
    if (text.property("textFormat").toInt() != STYLED_TEXT) {
        _difference = "holds no styled text";
        return;
    }
    Read(text.property("text").toString());
    if (_difference.isEmpty())
        LayOut(text);
    if (_difference.isEmpty())
        Compare(text);
}

void TextReplica::Read(const QString& styled)
{
    const StyledReader reader(styled);
    if (!reader.Unknown.isEmpty())
        _difference = "holds " + reader.Unknown + ", which the copy does not read";
    _layout.setText(reader.Text);
    _layout.setFormats(reader.Formats);
}

void TextReplica::LayOut(const QQuickItem& text)
{
    // Text.Fit shrinks the font that the item lays its lines out in, not the one that it was given; its font info
    // tells the size that it settled on.
    QFont font = text.property("font").value<QFont>();
    const QJSValue shown = text.property("fontInfo").value<QJSValue>();
    if (!shown.property("pixelSize").isNumber()) {
        _difference = "does not tell the size of its letters";
        return;
    }
    if (font.pixelSize() > 0)
        font.setPixelSize(shown.property("pixelSize").toInt());
    else
        font.setPointSizeF(shown.property("pointSize").toNumber());
    _layout.setFont(font);

    constexpr int NATIVE_RENDERING = 1;
    QTextOption option(Qt::Alignment(text.property("effectiveHorizontalAlignment").toInt()));
    option.setWrapMode(QTextOption::WrapMode(text.property("wrapMode").toInt()));
    option.setUseDesignMetrics(text.property("renderType").toInt() != NATIVE_RENDERING);
    _layout.setTextOption(option);

    const qreal width = text.width() - text.property("leftPadding").toReal() - text.property("rightPadding").toReal();
    qreal height = 0;
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, height});
        height += line.height();
    }
    _layout.endLayout();
}

void TextReplica::Compare(const QQuickItem& text)
{
    QRectF written;
    for (int i = 0; i < _layout.lineCount(); ++i)
        written |= _layout.lineAt(i).naturalTextRect();
    const auto compare = [this](const char* what, qreal own, qreal copy) {
        if (_difference.isEmpty() && std::abs(own - copy) > SLACK)
            _difference = QString("has a %1 of %2 where the copy has %3").arg(what).arg(own).arg(copy);
    };
    compare("line count", text.property("lineCount").toInt(), _layout.lineCount());
    compare("content width", text.property("contentWidth").toReal(), written.width());
    // The item rounds its height up to whole pixels.
    compare("content height", text.property("contentHeight").toReal(), std::ceil(written.height()));
    if (_difference.isEmpty() && text.property("truncated").toBool())
        _difference = "is cut short, which the copy is not";
}
