import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

UIAdBreakMessageBase {
    id: message

    readonly property real unitsPerPixel: Theme.columnWidth / 1080

    objectName: "adBreakThanks"
    anchors.centerIn: parent
    width: animationRect.width * unitsPerPixel
    height: animationRect.height * unitsPerPixel
    visible: false
    rewardText: text
    rewardAmount: amount.label

    Slab { anchors.fill: parent; radius: 8 }

    Item {
        anchors { fill: parent; margins: 4 }
        clip: true

        Label { id: text; anchors.horizontalCenter: parent.horizontalCenter; width: 190; height: 42; bold: true }

        Figure {
            id: amount

            anchors { horizontalCenter: parent.horizontalCenter; top: text.bottom }
            implicitHeight: 28
            sprite: "icons/currency/Gold"
            label.color: Theme.gold
            label.size: Theme.buttonTextSize
        }
    }
}
