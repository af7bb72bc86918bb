import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets

// The main button of a purchase dialog: what it does, then the price, which is its caption.
SimpleButton {
    id: button

    property alias action: action
    property color color: Theme.action
    property bool isAffordable: true

    Layout.fillWidth: true
    implicitHeight: Theme.buttonHeight
    purpose: action.text
    pressingMode: SimpleButtonBase.Position
    pressingDepth: Theme.lip - 1

    ButtonPlate {
        anchors.fill: parent
        color: button.available ? button.color : Theme.unavailable
        sink: button.sink

        Label {
            id: action

            anchors { left: parent.left; right: price.left; top: parent.top; bottom: parent.bottom; leftMargin: Theme.padding; rightMargin: Theme.gap }
            color: Theme.white
            size: Theme.buttonTextSize
            heading: true
        }

        Figure {
            id: price

            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            implicitHeight: 30
            sprite: "icons/currency/Gold"
            label { text: button.caption; color: button.isAffordable ? Theme.white : Theme.bad; size: Theme.buttonTextSize }
        }
    }
}
