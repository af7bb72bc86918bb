import QtQuick
import Stonevale.Widgets
import Stonevale.DevTools

TechnologyTreeCreationManagerBase {
    id: editor

    anchors.fill: parent
    panelParent: origin
    technologySelectorTool: selector
    addButton: add
    loadButton: load
    saveButton: save

    Rectangle { anchors.fill: parent; color: Theme.slateDark }

    Flickable {
        anchors.fill: parent
        contentWidth: 2 * origin.x + 1500
        contentHeight: 2 * origin.y
        contentX: origin.x - 80
        contentY: origin.y - 330

        Item { id: origin; x: 1000; y: 1000 }
    }

    ToolManager { tools: [connections, selector] }

    Flow {
        id: bar

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: 4

        DevButton { id: add; objectName: "addNode"; caption: "Add node (N)" }

        ConnectionTool {
            id: connections

            width: link.width
            height: link.height
            button: link

            DevButton { id: link; objectName: "connectionTool"; caption: "Link"; color: connections.isActive ? Theme.action : Theme.guide }
        }

        TechnologySelectorTool {
            id: selector

            width: assign.width
            height: assign.height
            button: assign
            technoligiesParent: unplaced.column

            DevButton { id: assign; objectName: "technologyTool"; caption: "Assign"; color: selector.isActive ? Theme.action : Theme.guide }
        }

        DevButton { id: load; objectName: "loadTree"; caption: "Load" }
        DevButton { id: save; objectName: "saveTree"; caption: "Save"; sprite: "icons/controls/Save" }
    }

    ScrollingList {
        id: unplaced

        anchors { right: parent.right; top: bar.bottom; margins: Theme.gap }
        width: 170
        height: Math.min(contentHeight, editor.height - y - footer.height)
        visible: selector.isActive
    }

    Column {
        id: footer

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }

        Label { objectName: "editorStatus"; width: parent.width; text: editor.status; color: Theme.gold; outlined: true }
        Label { width: parent.width; text: "Hold a node to drag it; right-click deletes it. With Link, click two nodes to join them, or a line to remove it."; size: 12; color: Theme.muted; outlined: true }
    }
}
