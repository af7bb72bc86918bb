import QtQuick
import Stonevale.Widgets

// A parchment button with a large sprite over its caption. Badges put inside it lie on top.
SimpleButton {
    id: card

    property alias tint: picture.tint

    implicitWidth: 92
    implicitHeight: 108
    pressingScale: 0.94
    textColor: Theme.ink

    ButtonPlate {
        anchors.fill: parent
        color: card.available ? Theme.card : Theme.cardUnavailable

        Picture {
            id: picture

            anchors { top: parent.top; topMargin: 4; horizontalCenter: parent.horizontalCenter }
            width: Math.min(parent.width - 10, parent.height - 38)
            height: width
            opacity: card.available ? 1 : 0.55
            sprite: card.sprite
        }

        Label {
            anchors { left: parent.left; right: parent.right; top: picture.bottom; bottom: parent.bottom; leftMargin: 3; rightMargin: 3 }
            text: card.caption
            color: card.textColor
            size: 12
            bold: true
        }
    }
}
