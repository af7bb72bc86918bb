import QtQuick
import Stonevale.Widgets
import Stonevale.DevTools

LogViewerToolBase {
    id: tool

    width: 104
    height: Theme.touchSize
    button: button
    idleNotify: alarm

    SimpleButton {
        id: button

        objectName: "showLog"
        anchors.fill: parent
        isGeneralButton: true
        caption: "Log"

        Rectangle { anchors.fill: parent; radius: 6; color: Theme.veil }

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Label { objectName: "logCount"; text: tool.logs; bold: true }
            Label { objectName: "warningCount"; text: tool.warnings; bold: true; color: Theme.gold }
            Label { objectName: "errorCount"; text: tool.exceptions; bold: true; color: Theme.bad }
        }
    }

    IdleNotify {
        id: alarm

        objectName: "logAlarm"
        anchors { right: parent.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
        width: 22
        height: 22
        visible: false

        Picture { anchors.fill: parent; sprite: "icons/controls/Warning" }
    }
}
