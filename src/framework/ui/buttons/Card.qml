import QtQuick
import Stonevale.Widgets

// A parchment button with a large sprite over its caption. Badges put inside it lie on top.
SimpleButton {
    id: card

    property alias tint: picture.tint

    // For something that happens at once: a disc, with the caption below it.
    property bool round: false

    readonly property real captionHeight: 30
    readonly property alias plate: plate

    implicitWidth: 92
    implicitHeight: 108
    pressingScale: 0.94
    textColor: round ? Theme.parchment : Theme.ink

    ButtonPlate {
        id: plate

        anchors.horizontalCenter: parent.horizontalCenter
        width: card.round ? height - Theme.lip : card.width
        height: card.round ? card.height - card.captionHeight - 2 * Theme.lip : card.height
        radius: card.round ? width / 2 : Theme.radius
        color: card.available ? Theme.card : Theme.cardUnavailable

        Picture {
            id: picture

            anchors { centerIn: parent; verticalCenterOffset: card.round ? 0 : -card.captionHeight / 2 }
            width: card.round ? Math.round(parent.width * 0.66) : Math.min(parent.width - 10, parent.height - card.captionHeight - 6)
            height: width
            opacity: card.available ? 1 : 0.55
            sprite: card.sprite
        }
    }

    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3; bottomMargin: card.round ? 0 : Theme.lip + 2 }
        height: card.captionHeight
        verticalAlignment: card.round ? Text.AlignTop : Text.AlignVCenter
        text: card.caption
        color: card.textColor
        size: 12
        bold: true
    }
}
