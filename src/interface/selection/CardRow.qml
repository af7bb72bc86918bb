import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

CardRowBase {
    id: row

    component Arrow: SimpleButton {
        id: arrow

        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            anchors.centerIn: parent
            width: 30
            height: 30
            radius: 15
            color: Theme.slateLight
            border { color: Theme.brass; width: 1.5 }

            Picture { anchors.centerIn: parent; width: 18; height: 18; sprite: arrow.sprite }
        }
    }

    Layout.fillWidth: true
    implicitHeight: isEmpty ? 0 : 108
    spacing: 6
    childSize: 92
    scrollRect: view
    grid: cards
    leftArrow: left
    rightArrow: right

    Flickable {
        id: view

        anchors.fill: parent
        clip: true
        interactive: row.scrolls
        contentWidth: Math.max(width, cards.width)
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: cards

            x: (view.contentWidth - width) / 2
            leftPadding: 1.5 * spacing
            spacing: row.spacing
        }
    }

    Arrow { id: left; objectName: "scrollLeft"; x: -14; visible: row.scrolls && !view.atXBeginning; key: "SID_PREVIOUS"; sprite: "icons/controls/Left" }
    Arrow { id: right; objectName: "scrollRight"; x: row.width - width + 14; visible: row.scrolls && !view.atXEnd; key: "SID_NEXT"; sprite: "icons/controls/Right" }
}
