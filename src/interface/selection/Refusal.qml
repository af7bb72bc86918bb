import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets

// Says why something cannot be done. Without a text it takes no room.
Rectangle {
    id: refusal

    property alias label: label
    property alias sprite: icon.sprite

    Layout.fillWidth: true
    implicitHeight: Math.max(label.height, icon.height) + Theme.padding
    visible: label.text !== ""
    radius: Theme.radius
    color: Theme.slateDark

    Picture { id: icon; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; sprite: "icons/controls/Warning" }

    Label {
        id: label

        anchors { left: icon.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        color: Theme.bad
        size: 13
        horizontalAlignment: Text.AlignLeft
    }
}
