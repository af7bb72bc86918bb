import QtQuick
import Stonevale.Widgets

PictureBase {
    id: picture

    property alias fillMode: image.fillMode

    implicitWidth: 24
    implicitHeight: 24

    Image {
        id: image

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: picture.request
    }
}
