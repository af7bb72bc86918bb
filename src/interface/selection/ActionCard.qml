import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

ActionCardBase {
    id: action

    property alias face: card

    implicitWidth: card.implicitWidth
    implicitHeight: card.implicitHeight
    button: card
    price: price

    Card {
        id: card

        anchors.fill: parent
        round: action.isRound
        tint: action.tint
        purpose: action.isOutOfLimits ? limit.text : caption

        TierBadge { x: card.plate.x + (action.isRound ? -6 : 3); y: action.isRound ? 0 : 3; width: 22; height: 22; tier: action.tier }
        PriceParent { id: price; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: card.captionHeight } visible: false }

        Label {
            id: limit

            anchors.bottom: parent.bottom
            width: parent.width
            height: card.captionHeight
            verticalAlignment: Text.AlignTop
            visible: action.isOutOfLimits
            key: "SID_NO_BUILDS_LEFT"
            color: Theme.bad
            size: 12
            bold: true
        }
    }
}
