#pragma once

#include "framework/ui/text/Label.h"

/// Writes to a label, and says so once the new text has been laid out.
class CustomText : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    CallbackList<> TextChanged;

    void SetText(std::string_view text);
    Label& GetLabel() const { return *_label; }

private:
    TEMPLATE_PART(Label, label)

    void OnEnable() override { StartRoutine(TellAtEndOfFrame()); }
    Routine TellAtEndOfFrame();
};
