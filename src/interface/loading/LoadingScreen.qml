import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

LoadingScreenBase {
    id: screen

    objectName: "loadingScreen"
    anchors.fill: parent
    animator: panel

    ShowHideAnimatedPanel {
        id: panel

        anchors.fill: parent
        opacity: openness
        duration: 0.4
        soundOpen: ""
        soundClose: ""

        InputBlocker {
            anchors.fill: parent
            coversWorld: true
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.slateLight }
                GradientStop { position: 1; color: Theme.slateDark }
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: Theme.padding

            Picture {
                width: 280
                height: 156
                sprite: "icons/brand/Logo"
            }

            Item {
                width: 280
                height: 64

                Picture {
                    x: 20 + 240 * screen.progress - width / 2
                    y: 12 - 5 * Math.abs(Math.sin(screen.progress * 40))
                    width: 64
                    height: 64
                    sprite: "models/units/Horseman"
                    tint: Theme.red
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 248
                height: 18
                radius: height / 2
                color: Theme.slateDark
                border.color: Theme.brass
                border.width: 1.5

                Rectangle {
                    x: 4
                    y: 4
                    width: Math.max(height, 240 * screen.progress)
                    height: 10
                    radius: height / 2
                    color: Theme.gold
                }
            }

            Label {
                width: 280
                key: "SID_LOADING"
                heading: true
            }
        }
    }
}
