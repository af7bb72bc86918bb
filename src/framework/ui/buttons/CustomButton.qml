import QtQuick
import Stonevale.Widgets

// What is put inside it becomes its face and sinks with it; what is listed in `ignorPress` stays in place.
CustomButtonBase {
    id: button

    default property alias face: face.data
    property alias ignorPress: still.data

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.ignored: !visible

    Item { id: still; anchors.fill: parent }
    Item { id: face; y: button.sink; width: button.width; height: button.height }
}
