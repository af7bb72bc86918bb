#pragma once

#include "framework/ui/text/Label.h"

class Locale;

/// A label that translates the key that its template gives it.
class LocaleText : public Label {
    Q_OBJECT
    QML_ELEMENT

public:
    using Label::SetText;

    /// Shows the text untranslated, and remembers the key for UpdateText. The label translates nothing by itself after.
    void SetText(std::string_view newText, std::string_view sid);
    void UpdateText(const Locale& locale);

protected:
    void Awake() override;

private:
    TEMPLATE_VALUE(QString, key, {})

    /// "\N" in the text is a line break.
    TEMPLATE_VALUE(bool, checkForNewLine, true)

    void Translate();
    void Write(std::string text);

    bool _isSetByHand = false;
};
