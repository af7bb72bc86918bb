import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

UnitPanelBase {
    component Order: ActionCard {
        Layout.fillWidth: true
        Layout.bottomMargin: -Theme.lip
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

        // One low row, which leaves as much as it can of the hexes that the unit may go to.
        RowLayout {
            spacing: 0

            UnitStatsPanelBase {
                id: figures

                implicitWidth: column.implicitWidth
                implicitHeight: column.implicitHeight
                health: health.label
                damage: attack.label
                maintenace: upkeep.label

                ColumnLayout {
                    id: column

                    spacing: Theme.gap / 2

                    Figure { id: health; Layout.fillWidth: true; sprite: "icons/figures/Health" }
                    Figure { id: attack; Layout.fillWidth: true; sprite: "icons/figures/Attack" }
                    Figure { id: upkeep; Layout.fillWidth: true; sprite: "icons/figures/Upkeep" }
                }
            }

            Order { id: capture; face { objectName: "capture"; key: "SID_CAPTURE"; sprite: "icons/actions/Capture" } }
            Order { id: loot; face { objectName: "loot"; key: "SID_LOOT"; sprite: "icons/actions/Loot" } }
            Order { id: upgrade; face { objectName: "upgradeUnit"; key: "SID_UPGRADE"; sprite: "icons/actions/Upgrade" } }
            // Disband keeps to the far end, so that a tap meant for a city's first hire does not land on it.
            Item { Layout.fillWidth: true; visible: !capture.visible && !loot.visible && !upgrade.visible }
            Order {
                id: disband

                Layout.fillWidth: false
                Layout.preferredWidth: 96
                face { objectName: "disband"; key: "SID_DISBAND"; sprite: "icons/actions/Disband" }
            }
        }
    }
}
