/*
 * Puts the switches inside a panel that can be shown and hidden. Nothing in this class initializes
 * the switches, so its user does that through Switches().
 */
#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHidePanel.h"
#include "interface/settings/SettingsButtonsInitializer.h"

/// The menu's settings.
class SettingsPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsPanelBase)

public:
    void Show();
    void Hide();
    SettingsButtonsInitializer& Switches() const { return *_switches; }

private:
    TEMPLATE_PART(ShowHidePanel, showHidePanel)
    TEMPLATE_PART(SimpleButton, closeButton)
    TEMPLATE_PART(SettingsButtonsInitializer, switches)

    void Awake() override;
};
