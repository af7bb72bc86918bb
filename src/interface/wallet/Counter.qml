import QtQuick
import Stonevale.Widgets

// One reading of the top bar.
Item {
    id: counter

    property alias sprite: icon.sprite
    property alias icon: icon
    property alias label: label

    implicitWidth: 82
    implicitHeight: Theme.touchSize

    Slab {
        anchors { fill: parent; topMargin: 4; bottomMargin: 6 }
        radius: height / 2

        Picture {
            id: icon

            anchors { left: parent.left; leftMargin: 5; verticalCenter: parent.verticalCenter }
        }

        Label {
            id: label

            anchors { fill: parent; leftMargin: 29; rightMargin: 7 }
            size: 15
            bold: true
            wrapMode: Text.NoWrap
        }
    }
}
