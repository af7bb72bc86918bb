import QtQuick
import Stonevale.Widgets

// A button without a look of its own: what is put inside it becomes its face.
SimpleButtonBase {
    id: button

    default property alias face: face.data
    property string purpose: caption.replace(/<[^>]*>/g, "")

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    Accessible.role: Accessible.Button
    Accessible.name: purpose
    Accessible.ignored: !visible
    Accessible.onPressAction: activate()

    Item {
        id: face

        anchors.fill: parent
        scale: button.faceScale
    }
}
