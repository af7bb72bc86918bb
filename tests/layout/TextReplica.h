#pragma once

#include <QQuickItem>
#include <QTextLayout>

/// The lines of a text item in styled text, laid out again from what the item shows to everyone, since Qt keeps its
/// own layout to itself. What the two disagree on is named: a check of the copy is worth nothing once it stops being
/// the text on the screen.
class TextReplica {
public:
    explicit TextReplica(const QQuickItem& text);

    /// The letters as shown, with the tags turned into formats.
    const QTextLayout& Layout() const { return _layout; }

    /// Empty while the copy is laid out as the item is.
    const QString& Difference() const { return _difference; }

private:
    void Read(const QString& styled);
    void LayOut(const QQuickItem& text);
    void Compare(const QQuickItem& text);

    QTextLayout _layout;
    QString _difference;
};
