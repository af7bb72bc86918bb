import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets

// A figure under its name. Several share a row in equal parts.
Item {
    id: statistic

    property alias key: name.key
    property alias sprite: figure.sprite
    property alias label: figure.label

    Layout.fillWidth: true
    implicitWidth: 1
    implicitHeight: name.height + figure.height

    Label { id: name; width: statistic.width; height: 17; color: Theme.muted; size: Theme.smallTextSize; wrapMode: Text.NoWrap }
    Figure { id: figure; anchors { top: name.bottom; horizontalCenter: parent.horizontalCenter } width: Math.max(implicitWidth, Math.min(statistic.width, 104)) }
}
