#pragma once

#include "framework/ui/panels/Panel.h"
#include "framework/ui/popups/UIShowHideElement.h"
#include "framework/ui/text/Label.h"

/// One line of text that goes away by itself.
class UIPopupMessage : public Panel {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIPopupMessageBase)

public:
    using Panel::Show;

    /// The delay is in real seconds.
    void Show(const std::string& sid, float a_delayBeforeHide);
    void Hide();

private:
    TEMPLATE_PART(Label, description)
    TEMPLATE_PART(UIShowHideElement, she)

    Routine HideAfter(float seconds);

    RoutineHandle HideDelayCroutineHandle;
};
