import QtQuick
import Stonevale.Interface

// The selection's sheets rise from the bottom of this item. Their dialogs lie higher up in the screen.
PanelsContainberBase {
    id: panels

    required property PurchaseUnitPanelBase hireDialog
    required property PurchasePanelBase buildDialog

    cityPanel: city
    dockPanel: dock
    upgradablePanel: improvement
    unitPanel: unit

    CityPanel { id: city; purchaseUnitPanel: panels.hireDialog }
    DockPanel { id: dock; purchaseUnitPanel: panels.hireDialog }
    UpgradablePanel { id: improvement; purchasePanel: panels.buildDialog }
    UnitPanel { id: unit }
}
