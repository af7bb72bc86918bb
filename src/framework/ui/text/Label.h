#pragma once

#include "framework/ui/base/Widget.h"

#include <string_view>

/// A text that may hold <color=#RRGGBBAA> and <b>. Anything else is shown as it stands, so a name cannot become markup.
class Label : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)

public:
    /// A label takes no presses. Disabled, it is passed over at once in Qt's search for what a press reaches, which
    /// would otherwise map every touch into every text on the screen.
    explicit Label(QQuickItem* parent = nullptr) : Widget(parent) { setEnabled(false); }

    virtual void SetText(std::string_view text) { _text = ToQt(text); }
    std::string Text() const { return _text->toStdString(); }
    void SetColor(Color color) { _color = ToQt(color); }

    /// Our markup as Qt's styled text, with its words tied where it must not break. Light text stands on a dark ground,
    /// so dark colours in it are lightened.
    Q_INVOKABLE static QString styled(const QString& text, const QColor& textColor);

    /// How far the letters of one typeface stand above those of another in a line of the same size, as a share of
    /// that size. A line is centred by its box, and Devanagari, whose box reaches far below its letters, would sit
    /// high.
    Q_INVOKABLE static qreal lift(const QString& family, const QString& besideFamily);

protected:
    void Awake() override;

private:
    /// Qt lets a styled text take hover for the sake of its links, anew with each text that it is given, and then
    /// seeks every label on the screen under the pointer at each of its moves. Ours hold no links.
    Q_SLOT void KeepOffHover();

    TEMPLATE_VALUE(QString, text, {})
    TEMPLATE_VALUE(QColor, color, Qt::white)

    /// The typeface that the language needs in place of the theme's, if any.
    TEMPLATE_VALUE(QString, scriptFont, {})
};
