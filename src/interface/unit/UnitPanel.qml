import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

UnitPanelBase {
    component Order: ActionCard {
        Layout.fillWidth: true
        implicitWidth: 1
        implicitHeight: 96
        isRound: true
    }

    anchors.fill: parent
    showHidePanel: sheet
    unitStatsPanel: figures
    privatizeCityButton: capture
    lootingImprovmentButton: loot
    upgradeButton: upgrade
    removeButton: disband

    Sheet {
        id: sheet

        objectName: "unitSheet"

        UnitStatsPanel { id: figures }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 100 * visibleChildren.length
            Layout.bottomMargin: -Theme.lip
            spacing: 0

            Order { id: capture; face { objectName: "capture"; key: "SID_CAPTURE"; sprite: "icons/actions/Capture" } }
            Order { id: loot; face { objectName: "loot"; key: "SID_LOOT"; sprite: "icons/actions/Loot" } }
            Order { id: upgrade; face { objectName: "upgradeUnit"; key: "SID_UPGRADE"; sprite: "icons/actions/Upgrade" } }
            Order { id: disband; face { objectName: "disband"; key: "SID_DISBAND"; sprite: "icons/actions/Disband" } }
        }
    }
}
