import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

WalletInfoPanelBase {
    width: panel.width
    height: panel.height * panel.openness
    showHideAnimatedPanel: panel
    income: income
    maintenance: upkeep

    ShowHideAnimatedPanel {
        id: panel

        objectName: "walletInfo"
        y: -10 * (1 - openness)
        width: grid.width + 2 * Theme.padding
        height: grid.height + 2 * Theme.gap
        opacity: openness

        Slab { anchors.fill: parent; radius: Theme.radius }

        GridLayout {
            id: grid

            anchors.centerIn: parent
            columns: 3
            columnSpacing: Theme.gap

            Picture { sprite: "icons/figures/Income" }
            Label { key: "SID_INCOME" }
            Label { id: income; objectName: "incomeFigure"; Layout.alignment: Qt.AlignRight; color: Theme.good }
            Picture { sprite: "icons/figures/Upkeep" }
            Label { key: "SID_ARMY_UPKEEP" }
            Label { id: upkeep; objectName: "upkeepFigure"; Layout.alignment: Qt.AlignRight; color: Theme.bad }
        }
    }
}
