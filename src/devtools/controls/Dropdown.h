#pragma once

#include "framework/ui/base/Widget.h"
#include "framework/ui/buttons/SimpleButton.h"

struct DropdownOption {
    std::string Text;
    Sprite Image;
};

/// A button that shows one of several options, and unfolds them all when it is pressed.
class Dropdown : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownBase)

public:
    /// Each option's button is named after the dropdown and the option's index. The choice is kept if it still exists.
    void SetOptions(std::vector<DropdownOption> options);
    int Value() const { return _value; }

private:
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_PART(QQuickItem, list)
    TEMPLATE_VALUE(bool, isOpen, false)

    void Awake() override;
    void Choose(int index);

    std::vector<DropdownOption> _options;
    int _value = 0;
};
