import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

DisplayLimitsBase {
    implicitWidth: count.width + 10
    implicitHeight: 17
    text: count
    defaultColor: Theme.good
    outOfLimitsColor: Theme.parchment

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.slateDark; border.color: Theme.brass }
    Label { id: count; objectName: "technologyLimit"; anchors.centerIn: parent; size: Theme.smallTextSize; bold: true }
}
