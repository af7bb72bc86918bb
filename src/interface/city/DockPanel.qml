import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

DockPanelBase {
    anchors.fill: parent
    showHidePlayerPanel: sheet
    cards: cards

    Sheet {
        id: sheet

        objectName: "dockSheet"

        Label { Layout.fillWidth: true; Layout.topMargin: cards.isEmpty ? Theme.gap : 0; key: "SID_BUILDING_DOCK"; color: Theme.gold; size: Theme.buttonTextSize; heading: true }
        CardRow { id: cards }
    }
}
