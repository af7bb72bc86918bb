import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

PausePanelBase {
    anchors.fill: parent
    showHidePanel: dialog
    resumeButton: resume
    exitButton: exit
    switches: switches
    saveNote: saveNote

    Dialog {
        id: dialog

        objectName: "pausePanel"
        closable: false
        title.key: "SID_PAUSE"

        SettingsButtons { id: switches; Layout.fillWidth: true; Layout.bottomMargin: 4 }

        // The tutorial may close the gate while this panel is open.
        TextButton { id: resume; objectName: "resume"; Layout.fillWidth: true; isGeneralButton: true; key: "SID_RESUME"; sprite: "icons/controls/Play"; color: Theme.action }
        TextButton { id: exit; objectName: "exit"; Layout.fillWidth: true; isGeneralButton: true; key: "SID_MAIN_MENU"; sprite: "icons/controls/Home" }
        Label { id: saveNote; objectName: "saveNote"; Layout.fillWidth: true; color: Theme.muted; size: 12 }
    }
}
