#pragma once

#include "devtools/controls/Dropdown.h"
#include "framework/ui/base/Widget.h"

/// One tool's part of the cheat panel: a line of text over its controls.
class CheatPage : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(CheatPageBase)

public:
    CallbackList<> Shown;

    SimpleButton& AddButton(std::string_view name, std::string_view caption, std::function<void()> action);
    Dropdown& AddDropdown(std::string_view name);

    void SetMessage(std::string_view message) { _message = ToQt(message); }
    /// Shows either the controls, or the hint about what must be selected first.
    void Require(bool isMet, std::string_view hint);

private:
    TEMPLATE_PART(QQuickItem, toolParent)
    TEMPLATE_VALUE(QString, message, {})

    void OnEnable() override { Shown.Raise(); }
};
