import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

NewGameSelectorBase {
    id: selector

    property alias key: title.key

    implicitHeight: 52
    pastButton: past
    nextButton: next

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.slateDark
    }

    RoundButton {
        id: past

        objectName: selector.objectName + "Past"
        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
        key: "SID_PREVIOUS"
        purpose: title.text + ": " + caption
        sprite: "icons/controls/Left"
    }

    Picture {
        id: icon

        anchors { left: past.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 42
        height: 42
        sprite: selector.icon
    }

    Label {
        id: title

        anchors { left: icon.right; right: next.left; margins: Theme.gap; top: parent.top; topMargin: selector.text === "" ? 16 : 4 }
        height: 20
        color: selector.text === "" ? Theme.parchment : Theme.muted
        size: selector.text === "" ? Theme.buttonTextSize : 12
        heading: selector.text === ""
        horizontalAlignment: Text.AlignLeft
    }

    Label {
        anchors { left: title.left; right: title.right; bottom: parent.bottom; bottomMargin: 4 }
        height: 26
        text: selector.text
        size: Theme.buttonTextSize
        heading: true
        horizontalAlignment: Text.AlignLeft
    }

    RoundButton {
        id: next

        objectName: selector.objectName + "Next"
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        key: "SID_NEXT"
        purpose: title.text + ": " + caption
        sprite: "icons/controls/Right"
    }
}
