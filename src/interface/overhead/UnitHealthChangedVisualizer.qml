import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

UnitHealthChangedVisualizerBase {
    id: popup

    objectName: "healthPopup"
    z: 1
    opacity: Math.min(1, 5 * (1 - age))

    // A wound has a ground of its own, to stand out of the thick of a battle.
    Rectangle {
        anchors.centerIn: parent
        visible: popup.isDamage
        width: number.width + 10
        height: 22
        radius: height / 2
        color: Theme.danger
        border { color: Theme.white; width: 1.5 }
    }

    Label {
        id: number

        anchors.centerIn: parent
        text: popup.text
        color: popup.isDamage ? Theme.white : Theme.good
        size: Theme.buttonTextSize
        heading: true
        outlined: !popup.isDamage
    }
}
