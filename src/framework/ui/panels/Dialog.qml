import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets

// A box in the middle of the screen that takes all input behind it. Its content is laid out as a column.
ShowHideAnimatedPanel {
    id: dialog

    default property alias content: column.data
    property alias title: title
    property alias closeButton: closeButton
    property alias edge: slab.edge
    property bool closable: true
    property real boxWidth: Theme.dialogWidth
    property real boxDrop: 0

    anchors.fill: parent
    opacity: openness

    InputBlocker {
        anchors { fill: parent; margins: -Theme.overhang }
        coversWorld: true

        Rectangle {
            anchors.fill: parent
            color: Theme.veil
        }
    }

    Slab {
        id: slab

        anchors { centerIn: parent; verticalCenterOffset: dialog.boxDrop }
        width: dialog.boxWidth
        height: column.height + 2 * Theme.padding
        scale: 0.88 + 0.12 * dialog.openness + 0.04 * dialog.pulse

        ColumnLayout {
            id: column

            x: Theme.padding
            y: Theme.padding
            width: slab.width - 2 * Theme.padding
            spacing: Theme.gap

            Label {
                id: title

                Layout.fillWidth: true
                Layout.leftMargin: dialog.closable ? 22 : 0
                Layout.rightMargin: Layout.leftMargin
                visible: text !== ""
                color: Theme.gold
                size: Theme.titleSize
                heading: true
            }
        }

        RoundButton {
            id: closeButton

            objectName: dialog.objectName + "Close"
            anchors { right: parent.right; top: parent.top; margins: -10 }
            visible: dialog.closable
            key: "SID_CLOSE"
            sprite: "icons/controls/Close"
            color: Theme.red
        }
    }
}
