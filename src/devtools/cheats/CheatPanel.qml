import QtQuick
import Stonevale.Widgets
import Stonevale.DevTools

CheatPanelBase {
    anchors.fill: parent
    tabs: tabs
    pages: pages

    Slab {
        anchors { fill: column; margins: -Theme.gap }

        InputBlocker { anchors.fill: parent }
    }

    Column {
        id: column

        anchors { bottom: parent.bottom; bottomMargin: 2 * Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Theme.dialogWidth

        Column { id: pages; width: parent.width }
        Flow { id: tabs; width: parent.width; spacing: 4 }
    }
}
