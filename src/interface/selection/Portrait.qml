import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

// What a purchase dialog is about: its picture with its tier and points, beside its description.
RowLayout {
    property alias picture: picture
    property alias tier: badge.tier
    property alias points: points.label
    property alias description: description

    spacing: Theme.padding

    Rectangle {
        Layout.bottomMargin: points.height / 2
        implicitWidth: 116
        implicitHeight: 116
        radius: Theme.radius
        color: Theme.card
        border { color: Theme.brass; width: 1.5 }

        Picture { id: picture; anchors { fill: parent; margins: 6; bottomMargin: 12 } }
        TierBadge { id: badge; x: 4; y: 4; width: 26; height: 26 }
        Figure { id: points; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } implicitHeight: 22; border.color: Theme.brass; sprite: "icons/currency/Point" }
    }

    Label { id: description; Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignLeft }
}
