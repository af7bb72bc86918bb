#pragma once

#include "framework/ui/base/Widget.h"
#include "framework/ui/buttons/SimpleButton.h"

/// The tab at the screen's edge that opens developer mode's own controls.
class DevModButton : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(DevModButtonBase)

public:
    void Switch();
    /// For the rest of the run.
    void Hide();
    static void RemoveSaves();

private:
    TEMPLATE_PART(SimpleButton, tab)
    TEMPLATE_PART(SimpleButton, switchButton)
    TEMPLATE_PART(SimpleButton, hideButton)
    TEMPLATE_PART(SimpleButton, removeSavesButton)
    TEMPLATE_VALUE(bool, isOpen, false)
    TEMPLATE_VALUE(bool, isOn, true)

    void Awake() override;
};
