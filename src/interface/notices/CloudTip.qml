import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

CloudTipBase {
    id: tip

    objectName: "tip"
    opacity: openness
    transform: Translate { x: 12 * tip.slide.x * (1 - tip.openness); y: 12 * tip.slide.y * (1 - tip.openness) }

    Rectangle { x: 7; y: 16; width: 12; height: 12; rotation: 45; color: Theme.parchment }

    Slab {
        x: 12
        width: 220
        height: column.height + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.card
        edge: Theme.parchment

        ColumnLayout {
            id: column

            anchors.centerIn: parent
            width: 200
            spacing: 2

            Label { Layout.fillWidth: true; visible: text !== ""; text: tip.topText; color: Theme.ink; heading: true; horizontalAlignment: Text.AlignLeft }
            Label { Layout.fillWidth: true; visible: text !== ""; text: tip.bottomText; color: Theme.ink; size: 12; horizontalAlignment: Text.AlignLeft }
            Label { Layout.alignment: Qt.AlignRight; visible: text !== ""; text: tip.bottomRightText; color: Theme.ink; bold: true }
        }
    }
}
