import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

EventPanelBase {
    id: panel

    anchors.fill: parent
    showHidePanel: dialog
    tableText: dialog.title
    conentText: story
    icon: picture
    rewardGiftText: gift.label
    softCostText: cost.label
    applyButton: watch
    negativeSoftButton: pay
    cancelButton: decline

    Dialog {
        id: dialog

        objectName: "event"
        closable: false
        soundOpen: ""
        edge: panel.currentEventIsPositive ? Theme.brass : Theme.red

        Picture { id: picture; Layout.alignment: Qt.AlignHCenter; implicitWidth: 112; implicitHeight: 112 }
        Label { id: story; objectName: "eventText"; Layout.fillWidth: true; Layout.bottomMargin: Theme.gap / 2 }

        // Each sum stands beside the answer that brings it or costs it.
        RowLayout {
            spacing: Theme.gap

            TextButton { id: watch; objectName: "eventWatchAd"; Layout.fillWidth: true; sprite: "icons/controls/Ad"; color: Theme.action }
            Figure { id: gift; Layout.minimumWidth: 76; implicitHeight: 30; visible: panel.hasGift; sprite: "icons/currency/Gold"; label.color: Theme.good }
        }

        RowLayout {
            visible: !panel.currentEventIsPositive
            spacing: Theme.gap

            TextButton { id: pay; objectName: "eventPay"; Layout.fillWidth: true; color: Theme.guide }
            Figure { id: cost; Layout.minimumWidth: 76; implicitHeight: 30; sprite: "icons/currency/Gold"; label.color: pay.available ? Theme.gold : Theme.bad }
        }

        TextButton { id: decline; objectName: "eventDecline"; Layout.fillWidth: true; color: panel.currentEventIsPositive ? Theme.slateLight : Theme.danger }
    }
}
