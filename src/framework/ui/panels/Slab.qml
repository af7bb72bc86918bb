import QtQuick
import Stonevale.Widgets

// The slate surface of every panel: rounded, brass-edged, over a soft shadow.
Item {
    id: slab

    property color color: Theme.slate
    property color edge: Theme.brass
    property real radius: Theme.panelRadius

    // Only drawn: Qt's search for what a press reaches passes over what is disabled.
    Rectangle {
        enabled: false
        anchors { fill: parent; margins: -1.5; topMargin: 0; bottomMargin: -4 }
        radius: slab.radius + 2
        color: Theme.shadow
    }

    Rectangle {
        enabled: false
        anchors.fill: parent
        radius: slab.radius
        border.color: slab.edge
        border.width: 1.5
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(slab.color, 1.25) }
            GradientStop { position: 1; color: slab.color }
        }
    }
}
