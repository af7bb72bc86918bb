import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

UIWalletBase {
    id: wallet

    implicitHeight: Theme.touchSize
    goldText: gold.label
    goldIcon: gold.icon
    pointsText: points.label
    pointsIcon: points.icon
    openWalletInfo: goldButton
    incomeColor: Theme.good
    maintenanceColor: Theme.bad

    RowLayout {
        anchors.fill: parent
        spacing: 5

        SimpleButton {
            id: goldButton

            objectName: "gold"
            Layout.fillWidth: true
            key: "SID_INCOME"
            pressingScale: 0.96

            Counter { id: gold; anchors.fill: parent; sprite: "icons/currency/Gold"; label.objectName: "goldText"; label.color: Theme.gold }
        }

        Counter { id: points; sprite: "icons/currency/Point"; label.objectName: "pointsText" }
    }
}
