import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

MaintenanceRewardPanelBase {
    anchors.fill: parent
    showHideAnimatedPanel: dialog
    rewardCoinsCount: reward.label
    watchButton: watch
    declineButton: decline

    Dialog {
        id: dialog

        objectName: "upkeepWarning"
        closable: false
        edge: Theme.red
        title.key: "SID_EMPTY_TREASURY"

        Picture { Layout.alignment: Qt.AlignHCenter; implicitWidth: 72; implicitHeight: 72; sprite: "icons/figures/Upkeep" }
        Label { Layout.fillWidth: true; key: "SID_EMPTY_TREASURY_TEXT" }

        // The warning can come up while the tutorial allows only the end-turn button.
        TextButton {
            id: watch

            objectName: "upkeepWatchAd"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            isGeneralButton: true
            key: "SID_WATCH_AD_FOR_GOLD"
            sprite: "icons/controls/Ad"
            color: Theme.action

            Figure { id: reward; anchors { right: parent.right; top: parent.top; rightMargin: -6; topMargin: -13 } border.color: Theme.brass; sprite: "icons/currency/Gold"; label.color: Theme.gold }
        }

        TextButton { id: decline; objectName: "upkeepDecline"; Layout.fillWidth: true; isGeneralButton: true; key: "SID_END_TURN_ANYWAY"; color: Theme.danger }
    }
}
