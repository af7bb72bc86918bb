import QtQuick
import QtQuick.Layouts
import Stonevale.Interface

UnitStatsPanelBase {
    Layout.fillWidth: true
    implicitHeight: row.implicitHeight
    health: health.label
    damage: attack.label
    maintenace: upkeep.label

    RowLayout {
        id: row

        width: parent.width

        Statistic { id: health; key: "SID_HEALTH"; sprite: "icons/figures/Health" }
        Statistic { id: attack; key: "SID_ATTACK"; sprite: "icons/figures/Attack" }
        Statistic { id: upkeep; key: "SID_UPKEEP"; sprite: "icons/figures/Upkeep" }
    }
}
