import QtQuick
import Stonevale.Widgets

// The raised plate under a button: a lit top on a darker lip. What is put inside it rides on the top.
Item {
    id: plate

    default property alias content: top.data
    property color color: Theme.slateLight
    property color edge: Qt.darker(color, 1.9)
    property real radius: Theme.radius
    property real sink: 0

    // Only drawn: Qt's search for what a press reaches passes over what is disabled.
    Rectangle {
        enabled: false
        y: plate.sink
        width: plate.width
        height: plate.height - plate.sink
        radius: plate.radius
        color: Qt.darker(plate.color, 1.6)
        border.color: Qt.darker(plate.color, 2.4)
    }

    Rectangle {
        id: top

        y: plate.sink
        width: plate.width
        height: plate.height - Theme.lip
        radius: plate.radius
        border.color: plate.edge
        border.width: 1.2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(plate.color, 1.3) }
            GradientStop { position: 0.2; color: Qt.lighter(plate.color, 1.08) }
            GradientStop { position: 1; color: Qt.darker(plate.color, 1.08) }
        }
    }
}
