import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets

// The panel that rises from the bottom of its parent for whatever is selected. Its content is laid out as a column.
ShowHideAnimatedPanel {
    id: sheet

    default property alias content: column.data

    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
    width: Theme.columnWidth - 2 * Theme.gap
    height: column.height + 2 * Theme.gap
    opacity: openness
    scale: 1 + 0.04 * pulse
    transform: Translate { y: 40 * (1 - sheet.openness) }

    InputBlocker {
        anchors.fill: parent
    }

    Slab {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: sheet.width - 2 * Theme.gap
        spacing: Theme.gap
    }
}
