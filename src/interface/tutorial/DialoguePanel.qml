import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

DialoguePanelBase {
    id: panel

    anchors.fill: parent
    opacity: openness
    content: line
    button: anywhere

    InputBlocker {
        anchors.fill: parent
        coversWorld: true
    }

    // A tap anywhere moves the speech on.
    SimpleButton {
        id: anywhere

        objectName: "dialogue"
        anchors.fill: parent
        isGeneralButton: true
        pressingMode: SimpleButtonBase.None
    }

    Slab {
        id: box

        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.19 * panel.height - 20 * (1 - panel.openness)
        width: Theme.dialogWidth + 2 * Theme.gap
        height: Math.max(96, line.height + 2 * Theme.padding + 6)
        scale: 1 + 0.05 * panel.pulse
        color: Theme.card

        Picture {
            id: adviser

            anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 78
            height: 78
            sprite: "icons/people/Advisor"
        }

        Label {
            id: line

            anchors { left: adviser.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
            color: Theme.ink
            horizontalAlignment: Text.AlignLeft
        }

        Rectangle {
            anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.bottom }
            visible: !panel.textInProcess
            width: 28
            height: 28
            radius: 14
            color: Theme.action
            border.color: Theme.brass

            Picture { anchors.centerIn: parent; width: 18; height: 18; sprite: "icons/controls/Right" }
        }
    }
}
