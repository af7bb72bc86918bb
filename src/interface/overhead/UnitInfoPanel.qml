import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

// Narrower than a hex, so that an army in close order stays readable.
UnitInfoPanelBase {
    id: panel

    component Reading: Rectangle {
        property alias text: label.text

        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(label.width + 6, height)
        height: 14
        radius: 4
        border.color: Theme.ink

        Label { id: label; anchors.centerIn: parent; color: Theme.white; size: Theme.smallTextSize; bold: true; wrapMode: Text.NoWrap }
    }

    objectName: "unitWidget"

    Row {
        x: -width / 2 + 4 * panel.shake
        y: 4 - height
        scale: 1 + 0.35 * panel.pulse
        opacity: panel.uncovered
        spacing: -1

        Rectangle {
            z: 1
            width: 19
            height: 19
            radius: width / 2
            color: panel.badgeColor
            border.color: Theme.parchment

            Picture { anchors { fill: parent; margins: 3 } sprite: panel.icon; tint: panel.iconColor }
        }

        Reading { text: panel.health; color: Theme.action }
        Reading { text: panel.combatPower; color: Theme.slate }
        Picture { y: 2; width: 15; height: 15; visible: panel.hasSecondLife; sprite: "icons/figures/SecondLife" }
        Picture { y: 2; width: 15; height: 15; visible: panel.killsBack; sprite: "icons/figures/KillBack" }
    }
}
