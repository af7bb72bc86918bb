import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

UpgradablePanelBase {
    anchors.fill: parent
    showHidePanel: sheet
    cards: cards
    buildingStatsPanel: figures

    Sheet {
        id: sheet

        objectName: "improvementSheet"

        BuildingStatsPanel { id: figures }
        CardRow { id: cards }
    }
}
