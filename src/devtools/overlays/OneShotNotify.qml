import QtQuick
import Stonevale.Widgets
import Stonevale.DevTools

OneShotNotifyBase {
    width: 24
    height: 24

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.red }
}
