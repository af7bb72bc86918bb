import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

BuildingStatsPanelBase {
    Layout.fillWidth: true
    implicitHeight: column.height
    incomne: income.label
    population: population.label
    miracleName: name
    miracleDescription: description

    Column {
        id: column

        width: parent.width

        RowLayout {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 216
            visible: income.label.text !== ""

            Statistic { id: population; key: "SID_POPULATION"; sprite: "icons/figures/Population" }
            Statistic { id: income; key: "SID_INCOME"; sprite: "icons/figures/Income" }
        }

        Label { id: name; width: column.width; visible: text !== ""; color: Theme.gold; size: Theme.buttonTextSize; heading: true }
        Label { id: description; width: column.width; visible: text !== ""; color: Theme.gold }
    }
}
