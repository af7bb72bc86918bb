import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

DiplomacyCivilizationPanelBase {
    id: row

    component Agreement: Item {
        property alias sprite: picture.sprite

        width: Theme.touchSize
        height: Theme.touchSize

        Picture { id: picture; anchors { fill: parent; margins: 4 } }

        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom }
            width: 18
            height: 18
            radius: 9
            color: Theme.action

            Picture { anchors { fill: parent; margins: 2 } sprite: "icons/controls/Check" }
        }
    }

    Layout.fillWidth: true
    implicitHeight: 52
    peaceButton: peace
    embassyButton: embassy
    peeceApplyedState: peaceMark
    embassyApplyedObjectState: embassyMark
    warObjectState: warMark

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: row.isHuman ? Theme.gold : Theme.card
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
        spacing: 4

        Label { Layout.preferredWidth: 20; text: row.place; color: Theme.ink; size: Theme.buttonTextSize; heading: true }
        Picture { implicitWidth: 38; implicitHeight: 38; sprite: row.icon }

        Column {
            id: names

            Layout.fillWidth: true

            Label { width: names.width; height: 22; visible: text !== ""; text: row.civilizationName; color: Theme.ink; heading: true; horizontalAlignment: Text.AlignLeft }

            Row {
                spacing: 4

                Figure { id: score; implicitHeight: 20; sprite: "icons/currency/Point"; label { text: row.points; size: 12 } }
                Label { width: names.width - x; height: score.height; text: row.playerName; color: Theme.ink; size: 12; horizontalAlignment: Text.AlignLeft }
            }
        }

        Row {
            visible: !row.isHuman
            spacing: 2

            RoundButton { id: peace; key: "SID_OFFER_PEACE"; sprite: "icons/themes/Peace"; color: Theme.guide }
            Agreement { id: peaceMark; objectName: "peaceMark"; sprite: "icons/themes/Peace" }
            RoundButton { id: embassy; key: "SID_OFFER_EMBASSY"; sprite: "icons/themes/Embassy"; color: Theme.guide }
            Agreement { id: embassyMark; objectName: "embassyMark"; sprite: "icons/themes/Embassy" }
            Figure { id: warMark; objectName: "warMark"; implicitHeight: 32; color: Theme.danger; sprite: "icons/themes/War"; label { key: "SID_AT_WAR"; color: Theme.white } }
        }
    }
}
