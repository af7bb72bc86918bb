import QtQuick
import Stonevale.Widgets
import Stonevale.DevTools

DevModButtonBase {
    id: root

    anchors.fill: parent
    tab: tab
    switchButton: switchMode
    hideButton: hide
    removeSavesButton: removeSaves

    Column {
        anchors { left: parent.left; top: parent.top; topMargin: 166; leftMargin: 2 }
        spacing: 2

        RoundButton { id: tab; objectName: "devMenu"; anchors.left: parent.left; isGeneralButton: true; caption: "Developer mode"; sprite: "icons/controls/Tools"; color: root.isOn ? Theme.action : Theme.slateLight }
        DevButton { id: switchMode; objectName: "devSwitch"; visible: root.isOpen; caption: root.isOn ? "Cheats off" : "Cheats on" }
        DevButton { id: hide; objectName: "devHide"; visible: root.isOpen; caption: "Hide" }
        DevButton { id: removeSaves; objectName: "devRemoveSaves"; visible: root.isOpen; caption: "Delete save"; color: Theme.danger }
    }
}
