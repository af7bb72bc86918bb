#pragma once

#include "framework/ui/text/Label.h"

/// The badge that says what an action costs or brings.
class PriceParent : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(PriceParentBase)

public:
    void SetActive(bool isActive) { setVisible(isActive); }

    void SetText(std::string_view text, bool isAffordable)
    {
        _label->SetText(text);
        _isAffordable = isAffordable;
    }

private:
    TEMPLATE_PART(Label, label)
    TEMPLATE_VALUE(bool, isAffordable, true)
};
