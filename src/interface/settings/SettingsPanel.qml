import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

SettingsPanelBase {
    anchors.fill: parent
    showHidePanel: dialog
    closeButton: dialog.closeButton
    switches: switches

    Dialog {
        id: dialog

        objectName: "settings"
        title.key: "SID_SETTINGS"

        SettingsButtons {
            id: switches

            Layout.fillWidth: true
            inMenu: true
        }

        UIUMPSettingsButton {
            Layout.fillWidth: true
            implicitHeight: privacy.visible ? privacy.height : 0
            button: privacy

            TextButton { id: privacy; objectName: "privacy"; width: parent.width; key: "SID_PRIVACY"; sprite: "icons/controls/Privacy" }
        }
    }
}
