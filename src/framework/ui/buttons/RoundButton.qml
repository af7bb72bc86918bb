import QtQuick
import Stonevale.Widgets

// A round button with a sprite. Its key names its purpose.
SimpleButton {
    id: button

    property color color: Theme.slateLight

    pressingMode: SimpleButtonBase.Position
    pressingDepth: Theme.lip - 1

    ButtonPlate {
        anchors.fill: parent
        color: button.available ? button.color : Theme.unavailable
        edge: button.available ? Theme.brass : Theme.slate
        radius: width / 2
        sink: button.sink

        Picture {
            anchors.centerIn: parent
            width: Math.round(button.width * 0.6)
            height: width
            opacity: button.available ? 1 : 0.5
            sprite: button.sprite
        }
    }
}
