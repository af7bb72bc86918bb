pragma ComponentBehavior: Bound

import QtQuick
import Stonevale.Widgets
import Stonevale.DevTools

GraphUIBase {
    id: graph

    Rectangle { anchors.fill: parent; radius: 6; color: Theme.veil }
    Label { x: 3; text: graph.peacText; size: Theme.smallTextSize; color: Theme.muted }
    Label { x: 3; anchors.bottom: parent.bottom; text: graph.bottomText; size: Theme.smallTextSize; color: Theme.muted }

    Item {
        id: area

        readonly property real step: width / (graph.maxSamples - 1)

        anchors { fill: parent; margins: 5; leftMargin: 22 }

        Repeater {
            model: graph.maxSamples

            // A point, and the line from it to the next.
            Item {
                id: point

                required property int index
                readonly property bool hasNext: index + 1 < graph.levels.length
                readonly property real fall: hasNext ? (graph.levels[index] - graph.levels[index + 1]) * area.height : 0

                x: index * area.step
                y: visible ? (1 - graph.levels[index]) * area.height : 0
                visible: index < graph.levels.length

                Rectangle { x: -1.5; y: -1.5; width: 3; height: 3; color: Theme.good }

                Rectangle {
                    y: -0.5
                    width: Math.hypot(area.step, point.fall)
                    height: 1
                    visible: point.hasNext
                    transformOrigin: Item.Left
                    rotation: Math.atan2(point.fall, area.step) * 180 / Math.PI
                    color: Theme.good
                }
            }
        }
    }
}
