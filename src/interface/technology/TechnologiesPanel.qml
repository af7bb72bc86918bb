import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

TechnologiesPanelBase {
    anchors.fill: parent
    showHidePanel: screen
    openTechPanel: card
    tree: tree
    epochLabel: epoch
    technologiesCount: header
    gold: gold.label
    closeButton: back

    ShowHideAnimatedPanel {
        id: screen

        objectName: "technologyScreen"
        anchors.fill: parent
        duration: 0.35
        opacity: openness

        InputBlocker {
            anchors { fill: parent; margins: -Theme.overhang }
            coversWorld: true

            Rectangle { anchors.fill: parent; color: Theme.slateDark }
        }

        TechBackSwiper {
            id: background

            anchors.fill: parent
            resting: resting
            incoming: incoming

            Picture { id: resting; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
            Picture { id: incoming; anchors.fill: parent; fillMode: Image.PreserveAspectCrop; opacity: 0 }
        }

        TechTreeView {
            id: tree

            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: bottomBar.top }

            ZoomInZoomOutTechTree { viewport: tree }
            TechScrollSound { target: tree }
        }

        RowLayout {
            id: topBar

            anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            width: Theme.columnWidth - 2 * Theme.gap

            Slab {
                Layout.fillWidth: true
                Layout.bottomMargin: 2
                implicitHeight: 34
                radius: height / 2

                Label { id: header; objectName: "technologyHeader"; anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding } size: Theme.buttonTextSize; heading: true }
            }

            Counter { id: gold; sprite: "icons/currency/Gold" }
        }

        RowLayout {
            id: bottomBar

            anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            width: topBar.width
            spacing: Theme.gap

            RoundButton { id: back; objectName: "closeTechnologies"; implicitWidth: 54; implicitHeight: 56; key: "SID_BACK"; sprite: "icons/controls/Back" }

            Slab {
                Layout.fillWidth: true
                implicitHeight: 46

                EpochLabel {
                    id: epoch

                    anchors { fill: parent; margins: 3; bottomMargin: 13 }
                    clip: true
                    target: tree
                    label: epochName
                    techBackSwiper: background
                    bias: height

                    Label { id: epochName; objectName: "epochName"; width: epoch.width; height: epoch.height; color: Theme.gold; size: Theme.buttonTextSize; heading: true }
                }

                ScrollBarHandler {
                    id: scrollBar

                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding; bottomMargin: Theme.gap }
                    height: 4
                    scrollRect: tree.flickable
                    handle: handle

                    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.slateDark }
                    Rectangle { id: handle; width: scrollBar.width * tree.flickable.visibleArea.widthRatio; height: scrollBar.height; radius: height / 2; color: Theme.brass }

                    Connections {
                        target: tree.flickable.visibleArea

                        function onXPositionChanged() { scrollBar.valueChanged() }
                        function onWidthRatioChanged() { scrollBar.valueChanged() }
                    }
                }
            }
        }
    }

    OpenTechPanel { id: card }
}
