import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

// The whole interface of a running game, from back to front.
UIController {
    id: screen

    anchors.fill: parent
    stepsText: turn.label
    pauseButton: pauseButton
    pausePanel: pausePanel
    technologiesPanel: technologies
    endStepPanel: endTurn
    diplomacyButton: diplomacyButton
    maintenanceRewardPanel: upkeepWarning
    finalLeaderboard: leaderboard
    gameplayInterface: bars

    OverheadWidgets { id: overhead; covers: [bars] }

    BannerSafeArea {
        GameplayInterface {
            id: bars

            anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: Theme.gap }
            width: Theme.columnWidth - 2 * Theme.gap
            objects: [overhead, topBar, walletInfo, sideNotices, sheets, bottomBar, diplomacy, hireDialog, buildDialog]

            RowLayout {
                id: topBar

                width: bars.width
                spacing: 5

                PauseButton {
                    id: pauseButton

                    implicitWidth: pause.width
                    implicitHeight: pause.height
                    button: pause

                    RoundButton { id: pause; objectName: "pause"; key: "SID_PAUSE"; sprite: "icons/controls/Pause" }
                }

                UIWallet { Layout.fillWidth: true; walletInfoPanel: walletInfo; dynamicCurrencyParent: coins }
                Counter { id: turn; sprite: "icons/figures/Turn"; label.objectName: "turnText" }
            }

            SideNotificationsManager {
                id: sideNotices

                anchors { top: topBar.bottom; topMargin: Theme.gap }
                notifiactionsParent: noticeColumn

                Flow { id: noticeColumn; height: 300; flow: Flow.TopToBottom; spacing: 2 }
            }

            PanelsContainber {
                id: sheets

                anchors { left: parent.left; right: parent.right; bottom: bottomBar.top; bottomMargin: Theme.gap }
                hireDialog: hireDialog
                buildDialog: buildDialog
            }

            RowLayout {
                id: bottomBar

                anchors.bottom: parent.bottom
                width: bars.width
                spacing: Theme.gap

                RoundButton {
                    id: technologyButton

                    objectName: "technologies"
                    implicitWidth: 54
                    implicitHeight: 56
                    key: "SID_TECHNOLOGIES"
                    sprite: "icons/controls/Technology"

                    DisplayLimits { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -4 } }
                }

                RoundButton { id: diplomacyButton; objectName: "diplomacy"; implicitWidth: 54; implicitHeight: 56; key: "SID_DIPLOMACY"; sprite: "icons/controls/Diplomacy" }
                Item { Layout.fillWidth: true }
                EndStepPanel { id: endTurn }
            }

            // Below the notices, which bring the answers to the human's offers.
            DiplomacyPanel { id: diplomacy; openButton: diplomacyButton }

            NotifyManager {
                id: board

                anchors { top: topBar.bottom; topMargin: Theme.gap + walletInfo.height * walletInfo.scale; right: parent.right }
                width: bars.width - (noticeColumn.children.length > 0 ? (Theme.touchSize + 5) * sideNotices.scale : 0)
            }

            WalletInfoPanel { id: walletInfo; x: Theme.touchSize + 5; y: topBar.height }
            CloudTip {}
        }

        // Dialogs and full screens.
        TechnologiesPanel { id: technologies; openButton: technologyButton }
        PurchaseUnitPanel { id: hireDialog }
        PurchasePanel { id: buildDialog }
        DialoguePanel {
            highest: bars.y + board.y + board.noticeHeight + Theme.gap
            lowest: bars.y + bottomBar.y - Theme.gap
        }
        TutorialPointer {}
        EventPanel {}
        MaintenanceRewardPanel { id: upkeepWarning }
        PausePanel { id: pausePanel }
        FinalLeaderboard { id: leaderboard }
    }

    UI { adBreakPanel: adBreak; UIAdsBreakPanel { id: adBreak } }
    Item { id: coins }
}
