pragma Singleton

import QtQuick

// Every colour, size and typeface of the interface. Sizes are units of a 360 x 640 screen.
QtObject {
    readonly property color slate: "#232B3A"
    readonly property color slateDark: "#171D29"
    readonly property color slateLight: "#3D4B66"
    readonly property color brass: "#C9A24B"
    readonly property color parchment: "#F4E9D0"
    readonly property color muted: "#B4BDCE"
    readonly property color ink: "#1B2130"
    readonly property color white: "#FFFFFF"
    readonly property color gold: "#FFC83D"
    readonly property color green: "#4FAE5A"
    readonly property color red: "#D9534A"

    // Deep enough to carry white text.
    readonly property color action: "#2B8239"
    readonly property color guide: "#2F6CB3"
    readonly property color danger: "#B93A32"
    readonly property color unavailable: "#4A505C"

    // Light enough to be read on slate.
    readonly property color good: "#86DB8F"
    readonly property color bad: "#FF9188"

    readonly property color card: "#EADDBE"
    readonly property color cardUnavailable: "#B3B0A8"
    readonly property color shadow: "#40000000"
    readonly property color veil: "#A60E131C"

    readonly property string font: "Cantarell"
    readonly property int titleSize: 20
    readonly property int buttonTextSize: 16
    readonly property int textSize: 14
    readonly property int smallTextSize: 11

    readonly property real columnWidth: 360
    readonly property real dialogWidth: 316
    readonly property real touchSize: 44
    readonly property real buttonHeight: 48
    readonly property real bannerHeight: 42
    readonly property real padding: 14
    readonly property real gap: 8
    readonly property real radius: 11
    readonly property real panelRadius: 16
    readonly property real lip: 4

    // How far a veil reaches past its parent, to cover the margins of any window.
    readonly property real overhang: 4000
}
