import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

PurchasePanelBase {
    id: panel

    anchors.fill: parent
    showHidePanel: dialog
    icon: portrait.picture
    name: dialog.title
    description: portrait.description
    points: portrait.points
    population: population.label
    income: income.label
    miracleDescription: bonus
    warning: refusal.label
    buttonText: build.action
    button: build
    closeButton: dialog.closeButton

    Dialog {
        id: dialog

        objectName: "buildDialog"

        Portrait { id: portrait; tier: panel.tier }

        RowLayout {
            visible: population.label.text !== "" || income.label.text !== ""

            Statistic { id: population; visible: label.text !== ""; key: "SID_POPULATION"; sprite: "icons/figures/Population" }
            Statistic { id: income; visible: label.text !== ""; key: "SID_INCOME"; sprite: "icons/figures/Income" }
        }

        Label { id: bonus; Layout.fillWidth: true; visible: text !== ""; color: Theme.gold }
        Refusal { id: refusal; sprite: panel.leadsToTechnology ? "icons/controls/Technology" : "icons/controls/Warning"; label.objectName: "buildRefusal" }

        PurchaseButton {
            id: build

            objectName: "build"
            Layout.topMargin: 4
            color: panel.leadsToTechnology ? Theme.guide : Theme.action
            isAffordable: panel.isAffordable
        }
    }
}
