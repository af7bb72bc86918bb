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

        Label { Layout.fillWidth: true; key: "SID_BUILDING_DOCK"; color: Theme.gold; size: Theme.buttonTextSize; heading: true }
        Label { Layout.fillWidth: true; visible: cards.isEmpty; key: "SID_NO_SHIPS_HERE"; color: Theme.muted }
        CardRow { id: cards }
    }
}
