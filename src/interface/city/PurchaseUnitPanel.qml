import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

PurchaseUnitPanelBase {
    id: panel

    anchors.fill: parent
    showHidePanel: dialog
    renderImage: portrait.picture
    name: dialog.title
    description: portrait.description
    points: portrait.points
    health: health.label
    power: attack.label
    maintenance: upkeep.label
    warrning: refusal.label
    hireButton: hire
    closeButton: dialog.closeButton

    Dialog {
        id: dialog

        objectName: "hireDialog"

        Portrait { id: portrait; tier: panel.tier }

        RowLayout {
            Statistic { id: health; key: "SID_HEALTH"; sprite: "icons/figures/Health" }
            Statistic { id: attack; key: "SID_ATTACK"; sprite: "icons/figures/Attack" }
            Statistic { id: upkeep; key: "SID_UPKEEP"; sprite: "icons/figures/Upkeep" }
        }

        Refusal { id: refusal; label.objectName: "hireRefusal" }
        PurchaseButton { id: hire; objectName: "hire"; Layout.topMargin: 4; action.key: "SID_HIRE"; isAffordable: panel.isAffordable }
    }
}
