/*
 * Two labels inside a panel that does the showing and hiding. Show, Hide and IsShown pass straight
 * through to that panel, while SetInfo just writes the texts.
 */
#pragma once

#include "framework/ui/panels/ShowHidePanel.h"
#include "framework/ui/text/Label.h"

/// Breaks the net income down into income and upkeep.
class WalletInfoPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(WalletInfoPanelBase)

public:
    // Upkeep is given as a positive amount, because the minus sign is put in front of it here.
    void SetInfo(float income, float maintenance);
    void Show() { _showHideAnimatedPanel->Show(); }
    void Hide() { _showHideAnimatedPanel->Hide(); }
    bool IsShown() const { return _showHideAnimatedPanel->IsShown(); }

private:
    TEMPLATE_PART(ShowHidePanel, showHideAnimatedPanel)
    TEMPLATE_PART(Label, income)
    TEMPLATE_PART(Label, maintenance)
};
