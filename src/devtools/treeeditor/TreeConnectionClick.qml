import QtQuick
import Stonevale.DevTools

TreeConnectionClickBase {
    anchors { fill: parent; margins: -5 }
}
