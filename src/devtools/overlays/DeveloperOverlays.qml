import QtQuick
import Stonevale.Widgets
import Stonevale.DevTools

// The frame rate and the log's counters, over every screen.
Item {
    anchors.fill: parent

    LogViewerSwitcher { id: switcher; viewer: viewer }

    Column {
        // Down the left edge, where no dialog keeps its close button.
        anchors { left: parent.left; top: parent.top; topMargin: 62; leftMargin: 2 }
        spacing: 4

        FPS_Counter {
            width: 104
            height: 48
            graph: graph
            textComponent: rate

            GraphUI { id: graph; anchors.fill: parent }
            Label { id: rate; objectName: "frameRate"; anchors { right: parent.right; bottom: parent.bottom; margins: 3 } bold: true; outlined: true }
        }

        LogViewerTool { logViewerSwitcher: switcher }
    }

    LogViewer { id: viewer }
}
