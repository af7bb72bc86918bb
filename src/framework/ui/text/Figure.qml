import QtQuick
import Stonevale.Widgets

// An icon and its number on a dark pill: a statistic, a price or an amount.
Rectangle {
    id: figure

    property alias sprite: icon.sprite
    property alias label: label

    implicitWidth: row.width + 14
    implicitHeight: 26
    radius: height / 2
    color: Theme.slateDark

    Row {
        id: row

        anchors { centerIn: parent; horizontalCenterOffset: -1 }
        spacing: 4

        Picture {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            width: figure.height - 6
            height: width
        }

        Label {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            size: 13
            bold: true
            wrapMode: Text.NoWrap
        }
    }
}
