import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

SideNotificationBase {
    id: notice

    width: round.width
    height: round.height + 4
    button: round

    RoundButton { id: round; objectName: "sideNotice" }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: notice.hasProgressBar
        width: 38
        height: 9
        radius: height / 2
        color: Theme.slateDark
        border.color: Theme.brass

        Rectangle { x: 2; y: 2; width: 34 * notice.progress; height: 5; radius: height / 2; color: Theme.gold }
    }
}
