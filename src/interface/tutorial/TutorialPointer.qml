import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

TutorialPointerBase {
    id: pointer

    objectName: "pointer"

    Rectangle {
        anchors.centerIn: parent
        width: 64
        height: 64
        radius: 32
        scale: 0.3 + 0.7 * pointer.beat
        opacity: 1 - pointer.beat * pointer.beat
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
    }

    Picture {
        readonly property real lift: 6 * Math.sin(Math.PI * pointer.beat)

        x: -21 + lift
        y: -2 + lift
        width: 52
        height: 52
        sprite: "icons/controls/Hand"
    }
}
