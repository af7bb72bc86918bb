import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

CityStatsPresentBase {
    Layout.fillWidth: true
    implicitHeight: row.implicitHeight
    limitColor: Theme.bad
    noLimitColor: Theme.good
    population: population.label
    income: income.label
    units: hires.label
    buildings: builds.label

    RowLayout {
        id: row

        width: parent.width

        Statistic { id: population; implicitWidth: 1.4; key: "SID_POPULATION"; sprite: "icons/figures/Population"; label.objectName: "cityPopulation" }
        Statistic { id: income; key: "SID_INCOME"; sprite: "icons/figures/Income"; label.objectName: "cityIncome" }
        Statistic { id: hires; key: "SID_HIRES"; sprite: "icons/figures/Army"; label.objectName: "cityHires" }
        Statistic { id: builds; key: "SID_BUILDS"; sprite: "icons/figures/Builds"; label.objectName: "cityBuilds" }
    }
}
