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
        Figure { id: reward; Layout.alignment: Qt.AlignHCenter; implicitHeight: 32; sprite: "icons/currency/Gold"; label.color: Theme.gold; label.size: Theme.buttonTextSize }

        // The warning can come up while the tutorial allows only the end-turn button.
        TextButton { id: watch; objectName: "upkeepWatchAd"; Layout.fillWidth: true; isGeneralButton: true; key: "SID_WATCH_AD_FOR_GOLD"; sprite: "icons/controls/Ad"; color: Theme.action }
        TextButton { id: decline; objectName: "upkeepDecline"; Layout.fillWidth: true; isGeneralButton: true; key: "SID_END_TURN_ANYWAY"; color: Theme.danger }
    }
}
