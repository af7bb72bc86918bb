import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

UIBase {
    anchors.fill: parent
    popUps: messages

    UIPopUps { id: messages; z: 1; anchors.fill: parent }
}
