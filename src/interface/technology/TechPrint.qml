import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

TechPrintBase {
    id: slot

    property color tint

    width: 92
    height: frame.height + 2 + caption.height

    Rectangle {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        width: 68
        height: 68
        radius: slot.isCircle ? width / 2 : Theme.radius
        color: Theme.card
        border { color: Theme.brass; width: 1.5 }

        Picture { id: picture; anchors { fill: parent; margins: slot.isCircle ? 11 : 3 } sprite: slot.icon; tint: slot.icon.startsWith("models/") ? slot.tint : Qt.rgba(0, 0, 0, 0) }
        TierBadge { x: -5; y: -5; tier: slot.tier }
    }

    Label { id: caption; objectName: "techPrintName"; anchors.bottom: parent.bottom; width: slot.width; text: slot.name; size: 12; bold: true }
}
