import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

SettingsButtonsInitializer {
    id: switches

    property alias inMenu: music.inMenu

    component Face: Card {
        required property bool isOn
        required property real pulse
        required property string icon

        width: 88
        height: 92
        scale: 1 + 0.2 * pulse
        isGeneralButton: true
        available: isOn
        sprite: "icons/controls/" + icon + (isOn ? "On" : "Off")
    }

    implicitWidth: row.width
    implicitHeight: row.height
    musicButton: music
    soundButton: sound
    hapticButton: haptics

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap

        MusicButton {
            id: music

            width: musicFace.width
            height: musicFace.height
            button: musicFace

            Face { id: musicFace; objectName: "music"; key: "SID_MUSIC"; icon: "Music"; isOn: music.isOn; pulse: music.pulse }
        }

        SoundButton {
            id: sound

            width: soundFace.width
            height: soundFace.height
            button: soundFace

            Face { id: soundFace; objectName: "sound"; key: "SID_SOUND"; icon: "Sound"; isOn: sound.isOn; pulse: sound.pulse }
        }

        HapticButton {
            id: haptics

            width: hapticFace.width
            height: hapticFace.height
            button: hapticFace

            Face { id: hapticFace; objectName: "haptics"; key: "SID_HAPTICS"; icon: "Haptic"; isOn: haptics.isOn; pulse: haptics.pulse }
        }
    }
}
