import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

TechTreeViewBase {
    id: view

    readonly property alias flickable: flickable

    scrollRect: flickable
    treeParent: tree

    Flickable {
        id: flickable

        function scrollBy(offset) {
            cancelFlick()
            contentX = Math.max(0, Math.min(contentX + offset.x, contentWidth - width))
            contentY = Math.max(0, Math.min(contentY + offset.y, contentHeight - height))
        }

        anchors.fill: parent
        clip: true
        interactive: view.isScrollable
        contentWidth: Math.max(width, (view.extent.width + 2 * Theme.padding) * view.zoom)
        contentHeight: Math.max(height, (view.extent.height + 2 * Theme.gap) * view.zoom)

        // The wheel zooms; it must not scroll as well.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: wheel => wheel.accepted = true
        }

        Item {
            id: tree

            x: flickable.contentWidth / 2 - (view.extent.x + view.extent.width / 2) * view.zoom
            y: flickable.contentHeight / 2 - (view.extent.y + view.extent.height / 2) * view.zoom
            scale: view.zoom
        }
    }
}
