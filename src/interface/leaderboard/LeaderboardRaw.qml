import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

LeaderboardRawBase {
    id: row

    objectName: "leaderboardRow"
    Layout.fillWidth: true
    implicitHeight: 46

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: row.isHuman ? Theme.gold : Theme.card
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }

        Label { Layout.preferredWidth: 22; text: row.place; color: Theme.ink; size: Theme.buttonTextSize; heading: true }
        Picture { implicitWidth: 36; implicitHeight: 36; sprite: row.icon }

        Column {
            id: names

            Layout.fillWidth: true

            Label { width: names.width; height: 22; text: row.civilizationName; color: Theme.ink; heading: true; horizontalAlignment: Text.AlignLeft }
            Label { width: names.width; height: 19; text: row.playerName; color: Theme.ink; size: 12; horizontalAlignment: Text.AlignLeft }
        }

        Figure { sprite: "icons/currency/Point"; label.text: row.points }
    }
}
