pragma ComponentBehavior: Bound

import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

CityInfoPanelBase {
    id: panel

    objectName: "cityWidget"
    z: -1

    Rectangle {
        id: plate

        x: -width / 2
        width: name.width + 28
        height: 20
        opacity: panel.uncovered
        radius: height / 2
        color: panel.isFull ? Theme.parchment : Theme.slate
        border.color: panel.ownerColor
        border.width: 1.5

        Picture { x: -1; y: -1; width: 22; height: 22; sprite: panel.emblem }
        Label { id: name; x: 22; height: 20; text: panel.cityName; color: panel.isFull ? Theme.ink : Theme.parchment; size: 12; bold: true; wrapMode: Text.NoWrap }
    }

    Row {
        x: -width / 2
        y: plate.height - 2
        opacity: panel.uncovered
        spacing: 1

        Repeater {
            model: panel.armySlots

            Rectangle {
                required property int index

                width: 9
                height: 9
                radius: 4.5
                color: index < panel.armyCount ? Theme.gold : Theme.slateLight
                border.color: Theme.ink
            }
        }
    }
}
