import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

UnitInfoPanelBase {
    id: panel

    objectName: "unitWidget"

    Rectangle {
        x: -width / 2 + 4 * panel.shake
        y: -height
        width: row.width + 5
        height: 18
        scale: 1 + 0.35 * panel.pulse
        radius: height / 2
        color: Theme.slateDark
        border.color: panel.badgeColor

        Row {
            id: row

            height: 18
            spacing: 3

            Rectangle {
                y: -1
                width: 20
                height: 20
                radius: 10
                color: panel.badgeColor
                border.color: Theme.parchment

                Picture { anchors { fill: parent; margins: 3 } sprite: panel.icon; tint: panel.iconColor }
            }

            Label { height: 18; text: panel.health; color: Theme.good; size: 12; bold: true; wrapMode: Text.NoWrap }
            Label { height: 18; text: panel.combatPower; color: Theme.bad; size: 12; bold: true; wrapMode: Text.NoWrap }
            Picture { y: 2; width: 14; height: 14; visible: panel.hasSecondLife; sprite: "icons/figures/SecondLife" }
            Picture { y: 2; width: 14; height: 14; visible: panel.killsBack; sprite: "icons/figures/KillBack" }
        }
    }
}
