import QtQuick
import Stonevale.Widgets

// The developer tools' button. They speak English only, and work whatever the tutorial has locked.
TextButton {
    implicitWidth: 100
    implicitHeight: Theme.touchSize
    size: 12
    isGeneralButton: true
}
