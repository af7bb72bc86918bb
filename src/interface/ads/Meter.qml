import QtQuick
import Stonevale.Widgets

// A bar that fills from the left.
Rectangle {
    id: meter

    property real share

    implicitHeight: 12
    radius: height / 2
    color: Theme.slateDark

    Rectangle {
        width: meter.height + (meter.width - meter.height) * meter.share
        height: meter.height
        radius: meter.radius
        color: Theme.gold
    }
}
