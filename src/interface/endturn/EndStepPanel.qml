import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

EndStepPanelBase {
    id: panel

    implicitWidth: 172
    implicitHeight: 54
    button: button

    TextButton {
        id: button

        objectName: "endTurn"
        key: "SID_END_TURN"
        anchors.fill: parent
        color: panel.endsTurn ? Theme.action : Theme.guide
        size: 15
        sound: ""
    }
}
