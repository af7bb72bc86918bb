import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

MainMenuBase {
    anchors.fill: parent
    playPanel: title
    playButton: play
    continueButton: resume
    newGameButton: newGame
    settingsButton: settingsButton
    settingsPanel: settings
    sessionSetup: setup

    BannerSafeArea {
        ShowHideAnimatedPanel {
            id: title

            anchors.fill: parent
            opacity: openness
            shownOnStart: true

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0.07 * title.height - 20 * (1 - title.openness)
                width: 300
                height: 167
                sprite: "icons/brand/Logo"
            }

            Column {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 0.07 * title.height }
                spacing: Theme.gap

                TextButton { id: play; objectName: "play"; width: 230; height: 58; key: "SID_PLAY"; size: Theme.titleSize; color: Theme.action }
                TextButton { id: resume; objectName: "continue"; width: 230; height: 54; key: "SID_CONTINUE"; size: Theme.titleSize; color: Theme.action }

                TextButton {
                    id: newGame

                    objectName: "newGame"
                    width: 230
                    height: 54
                    key: "SID_NEW_GAME"
                    size: Theme.titleSize
                    color: resume.visible ? Theme.slateLight : Theme.action
                }
            }
        }

        PauseButtonLobby {
            id: settingsButton

            anchors { left: parent.left; top: parent.top; margins: Theme.gap }
            width: gear.width
            height: gear.height
            button: gear

            RoundButton { id: gear; objectName: "settings"; key: "SID_SETTINGS"; sprite: "icons/controls/Settings" }
        }

        SessionSetup { id: setup }
    }

    SettingsPanel { id: settings }
    UI {}
}
