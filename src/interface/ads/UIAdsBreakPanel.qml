import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

UIAdsBreakPanelBase {
    id: adBreak

    anchors.fill: parent
    panel: announcement
    message: thanks

    Item {
        id: announcement

        objectName: "adBreak"
        anchors.fill: parent
        visible: false

        Dialog {
            shownOnStart: true
            closable: false
            title.key: "SID_AD_BREAK"

            Picture { Layout.alignment: Qt.AlignHCenter; implicitWidth: 56; implicitHeight: 56; sprite: "icons/controls/Ad" }
            Label { Layout.fillWidth: true; key: "SID_AD_BREAK_TEXT" }
            Meter { Layout.fillWidth: true; share: adBreak.breakSlider }
        }
    }

    UIAdBreakMessage { id: thanks }
}
