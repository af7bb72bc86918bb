import QtQuick
import Stonevale.Widgets

// A wide button with a caption and, before it, an optional sprite.
SimpleButton {
    id: button

    property color color: Theme.slateLight
    property int size: Theme.buttonTextSize

    implicitWidth: 160
    implicitHeight: Theme.buttonHeight
    pressingMode: SimpleButtonBase.Position
    pressingDepth: Theme.lip - 1

    ButtonPlate {
        anchors.fill: parent
        color: button.available ? button.color : Theme.unavailable
        sink: button.sink

        Picture {
            id: icon

            anchors { right: label.horizontalCenter; rightMargin: label.contentWidth / 2 + 6; verticalCenter: parent.verticalCenter }
            visible: button.sprite !== ""
            sprite: button.sprite
        }

        Label {
            id: label

            anchors { fill: parent; margins: 2; leftMargin: icon.visible ? icon.width + 14 : 8; rightMargin: 8 }
            text: button.caption
            color: button.textColor
            size: button.size
            heading: true
        }
    }
}
