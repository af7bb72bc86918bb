import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

FinalLeaderboardBase {
    id: board

    anchors.fill: parent
    showHidePanel: dialog
    grid: rows
    continueButton: onward

    Dialog {
        id: dialog

        objectName: "leaderboard"
        closable: false
        title.key: board.hasWon ? "SID_VICTORY" : "SID_DEFEAT"
        title.size: 26
        title.color: board.hasWon ? Theme.gold : Theme.bad

        Picture { Layout.alignment: Qt.AlignHCenter; implicitWidth: 84; implicitHeight: 84; sprite: board.hasWon ? "icons/themes/Glory" : "icons/themes/War" }
        ColumnLayout { id: rows; spacing: 4 }
        TextButton { id: onward; objectName: "leaveGame"; Layout.fillWidth: true; key: "SID_CONTINUE"; color: Theme.action }
    }
}
