import QtQuick
import Stonevale.Widgets

// Drops in from above the screen.
UIPopupMessageBase {
    anchors.horizontalCenter: parent.horizontalCenter
    width: Theme.dialogWidth
    description: text
    she: slide

    UIShowHideElement {
        id: slide

        width: parent.width
        height: text.height + 2 * Theme.padding
        visible: false
        bMove: true
        hiddenPosition: Qt.point(0, -160)
        shownPosition: Qt.point(0, 70)
        ease: "OutCubic"

        Slab { anchors.fill: parent }
        Label { id: text; objectName: "popupMessage"; anchors.centerIn: parent; width: slide.width - 2 * Theme.padding; bold: true }
    }
}
