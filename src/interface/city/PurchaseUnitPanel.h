#pragma once

#include "framework/ui/base/Picture.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHidePanel.h"
#include "framework/ui/text/Label.h"
#include "interface/city/HireOffer.h"

/// The hire dialog: a unit, its figures, its price and what stands in the way. The open sheet does the buying.
class PurchaseUnitPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(PurchaseUnitPanelBase)

public:
    void Show(const HireOffer& offer);
    void Hide();

    /// Fills the dialog without opening it.
    void Present(const HireOffer& offer);

    ShowHidePanel& Panel() const { return *_showHidePanel; }
    SimpleButton& HireButton() const { return *_hireButton; }

private:
    TEMPLATE_PART(ShowHidePanel, showHidePanel)
    TEMPLATE_PART(Picture, renderImage)
    TEMPLATE_PART(Label, name)
    TEMPLATE_PART(Label, description)
    TEMPLATE_PART(Label, points)
    TEMPLATE_PART(Label, health)
    TEMPLATE_PART(Label, power)
    TEMPLATE_PART(Label, maintenance)
    TEMPLATE_PART(Label, warrning)
    TEMPLATE_PART(SimpleButton, hireButton)
    TEMPLATE_PART(SimpleButton, closeButton)
    TEMPLATE_VALUE(int, tier, 0)
    TEMPLATE_VALUE(bool, isAffordable, true)

    void Awake() override { _closeButton->Clicked.Subscribe(*this, &PurchaseUnitPanel::Hide); }
};
