/*
 * Forwards each call of SelectionPanelsPort to the panel that handles it, and keeps no record of
 * what is selected. Nothing here closes one sheet when another is shown, so the caller has to pair
 * each Show with its Hide.
 */
#pragma once

#include "interface/city/CityPanel.h"
#include "interface/city/DockPanel.h"
#include "interface/improvement/UpgradablePanel.h"
#include "interface/unit/UnitPanel.h"
#include "ports/SelectionPanelsPort.h"

// A declaration is enough for the injected member; SelectTechnology, which needs the full type, is
// defined in the source file.
class TechnologiesPanel;

/// Holds the sheets, and hands whatever has been selected to the right one.
class PanelsContainber : public Widget, public SelectionPanelsPort {
    Q_OBJECT
    QML_NAMED_ELEMENT(PanelsContainberBase)

public:
    void ShowCityPanel(CityModifier& city) override { _cityPanel->Show(city); }
    void HideCityPanel() override { _cityPanel->Hide(); }
    void ShowDockPanel(CityModifier& city) override { _dockPanel->Show(city); }
    void HideDockPanel() override { _dockPanel->Hide(); }
    void ShowUpgradablePanel(ImprovmentModifier& hex) override { _upgradablePanel->Show(hex); }
    void UpdateUpgradablePanel(ImprovmentModifier& hex) override { _upgradablePanel->UpdatePanel(hex); }
    void HideUpgradablePanel() override { _upgradablePanel->Hide(); }
    void ShowUnitPanel(Unit& unit) override { _unitPanel->Show(unit); }
    void HideUnitPanel() override { _unitPanel->Hide(); }
    void SelectTechnology(TechnologyElement& element, int price, bool isAvailable, bool isUnlocked) override;

private:
    TEMPLATE_PART(CityPanel, cityPanel)
    TEMPLATE_PART(DockPanel, dockPanel)
    TEMPLATE_PART(UpgradablePanel, upgradablePanel)
    TEMPLATE_PART(UnitPanel, unitPanel)

    void Awake() override;

    // Injected rather than a template part, since this panel is not one of the container's own
    // sheets.
    Inject<TechnologiesPanel> _technologiesPanel;
};
