import QtQuick
import Stonevale.Widgets

LineBetweenObjectsBase {
    id: line

    arrow: arrow
    arrowSpeed: 60
    lineScale: 6

    Rectangle {
        anchors.fill: parent
        antialiasing: true
        color: line.drawArrow ? Theme.gold : Qt.darker(Theme.muted, 1.4)
        border.color: Theme.slateDark
    }

    Picture { id: arrow; visible: false; width: 18; height: 18; sprite: "icons/controls/Right" }
}
