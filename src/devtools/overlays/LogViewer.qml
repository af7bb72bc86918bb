import QtQuick
import Stonevale.Widgets
import Stonevale.DevTools

LogViewerBase {
    id: viewer

    anchors.fill: parent
    visible: false
    closeButton: close

    InputBlocker { anchors.fill: parent; coversWorld: true }
    Rectangle { anchors.fill: parent; color: Theme.slateDark }

    Flickable {
        anchors { fill: parent; margins: Theme.gap; bottomMargin: close.height + 2 * Theme.gap }
        clip: true
        contentHeight: lines.height

        Label { id: lines; objectName: "logLines"; width: parent.width; text: viewer.text; size: 12; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignLeft }
    }

    DevButton { id: close; objectName: "logClose"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: Theme.gap } caption: "Close" }
}
