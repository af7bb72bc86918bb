import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

CityPanelBase {
    anchors.fill: parent
    showHidePlayerPanel: sheet
    cards: cards
    statsPresenter: figures

    Sheet {
        id: sheet

        objectName: "citySheet"

        CityStatsPresent { id: figures }
        CardRow { id: cards }
    }
}
