import QtQuick
import Stonevale.Widgets
import Stonevale.DevTools

TreeElementClickBase {
    id: click

    anchors.fill: parent
    calculateMouseBias: true
    dragRotateBias: 4
    lerpSpeed: 40
    minMouseBiasDuration: 6

    Rectangle {
        anchors { fill: parent; margins: -4 }
        visible: click.isChosen
        radius: Theme.radius + 4
        color: "transparent"
        border { color: Theme.good; width: 3 }
    }
}
