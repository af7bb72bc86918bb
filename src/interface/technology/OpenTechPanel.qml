import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

OpenTechPanelBase {
    id: card

    anchors.fill: parent
    showHidePanel: dialog
    name: dialog.title
    closeButton: dialog.closeButton
    description: portrait.description
    pointsCount: portrait.points
    icon: portrait.picture
    prints: [first, second, third]
    button: learn
    tool: tool

    Dialog {
        id: dialog

        objectName: "technologyCard"

        Portrait {
            id: portrait

            Layout.fillWidth: true

            Picture { parent: portrait.picture; x: -12; y: -12; width: 32; height: 32; sprite: "icons/epochs/" + card.epoch }
        }

        Label { Layout.fillWidth: true; visible: card.opensSomething; key: "SID_TECHNOLOGY_OPENS"; color: Theme.muted; size: 12; bold: true }

        Row {
            Layout.alignment: Qt.AlignHCenter
            visible: card.opensSomething
            spacing: 4

            TechPrint { id: first; tint: card.cultureColor }
            TechPrint { id: second; tint: card.cultureColor }
            TechPrint { id: third; tint: card.cultureColor }
        }

        Refusal {
            objectName: "technologyLearnt"
            visible: card.verdict === OpenTechPanelBase.Opened
            sprite: "icons/controls/Check"
            label { key: "SID_TECHNOLOGY_LEARNT"; color: Theme.good }
        }

        Refusal {
            objectName: "technologyLocked"
            visible: card.verdict === OpenTechPanelBase.UnlockPrevious
            sprite: "icons/controls/Lock"
            label.key: "SID_TECHNOLOGY_LEARN_EARLIER"
        }

        Refusal {
            objectName: "technologyLimitReached"
            visible: card.verdict === OpenTechPanelBase.OutOfLimits
            sprite: "icons/controls/Waiting"
            label.key: "SID_TECHNOLOGY_LIMIT"
        }

        PurchaseButton {
            id: learn

            objectName: "learn"
            visible: card.verdict === OpenTechPanelBase.ForSale
            action.key: "SID_LEARN"
            isAffordable: available
        }

        TextButton { id: tool; objectName: "learnForFree"; Layout.fillWidth: true; key: "SID_FREE"; sprite: "icons/controls/Tools" }
    }
}
