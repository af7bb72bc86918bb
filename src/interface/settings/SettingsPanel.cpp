/*
 * Passes Show and Hide on only when they change the state, and lets the close button hide the
 * panel.
 */
#include "interface/settings/SettingsPanel.h"

void SettingsPanel::Show()
{
    if (!_showHidePanel->IsShown())
        _showHidePanel->Show();
}

void SettingsPanel::Hide()
{
    if (_showHidePanel->IsShown())
        _showHidePanel->Hide();
}

void SettingsPanel::Awake()
{
    _closeButton->Clicked.Subscribe(*this, &SettingsPanel::Hide);
}
