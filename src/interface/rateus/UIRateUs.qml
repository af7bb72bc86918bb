import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

UIRateUsBase {
    objectName: "rateUs"
    anchors.fill: parent
    visible: false
    background: veil
    innerCGroup: box
    scalableRect: box
    closeButton: close
    yesButton: yes
    noButton: no

    InputBlocker { anchors.fill: parent }
    Rectangle { id: veil; anchors.fill: parent; color: Theme.slateDark }

    Slab {
        id: box

        anchors.centerIn: parent
        width: Theme.dialogWidth
        height: column.height + 2 * Theme.padding

        ColumnLayout {
            id: column

            anchors.centerIn: parent
            width: box.width - 2 * Theme.padding
            spacing: Theme.gap

            Label { Layout.fillWidth: true; Layout.leftMargin: 22; Layout.rightMargin: 22; key: "SID_RATE_US"; color: Theme.gold; size: Theme.titleSize; heading: true }

            Row {
                Layout.alignment: Qt.AlignHCenter

                Repeater {
                    model: 5

                    Picture { width: 44; height: 44; sprite: "icons/controls/Star" }
                }
            }

            Label { Layout.fillWidth: true; key: "SID_RATE_US_TEXT" }
            TextButton { id: yes; objectName: "rateYes"; Layout.fillWidth: true; key: "SID_RATE_YES"; color: Theme.action }
            TextButton { id: no; objectName: "rateNo"; Layout.fillWidth: true; key: "SID_RATE_NO" }
        }

        RoundButton {
            id: close

            objectName: "rateClose"
            anchors { right: parent.right; top: parent.top; margins: -10 }
            key: "SID_CLOSE"
            sprite: "icons/controls/Close"
            color: Theme.red
        }
    }
}
