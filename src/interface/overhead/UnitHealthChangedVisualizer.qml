import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

UnitHealthChangedVisualizerBase {
    id: popup

    objectName: "healthPopup"
    z: 1
    opacity: Math.min(1, 5 * (1 - age))

    Label {
        anchors.centerIn: parent
        text: popup.text
        color: popup.isDamage ? Theme.bad : Theme.good
        size: popup.isDamage ? 24 : Theme.buttonTextSize
        bold: true
        outlined: true
    }
}
