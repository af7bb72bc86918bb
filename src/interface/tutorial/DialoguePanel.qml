import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

DialoguePanelBase {
    id: panel

    /// The band that the box may move in, clear of the bars and of a notice.
    property real highest: 0
    property real lowest: height

    anchors.fill: parent
    opacity: openness
    content: line
    button: anywhere
    subjectReach: 2.5 // a city and the ring of land around it, in the world's units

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

        objectName: "speech"

        // Near the top, unless what the line speaks of would lie under it: then just above that, or else below it.
        readonly property real usual: 0.19 * panel.height
        readonly property real clearAbove: panel.subjectTop - Theme.gap - height
        readonly property real clearBelow: panel.subjectBottom + Theme.gap
        readonly property real place: !panel.hasSubject || usual <= clearAbove ? usual
                                    : clearAbove >= panel.highest ? clearAbove
                                    : clearBelow + height <= panel.lowest ? clearBelow : usual

        anchors.horizontalCenter: parent.horizontalCenter
        y: place - 20 * (1 - panel.openness)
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

            objectName: "speechText"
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
