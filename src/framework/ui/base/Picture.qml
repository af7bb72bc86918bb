import QtQuick
import Stonevale.Widgets

PictureBase {
    id: picture

    property alias fillMode: image.fillMode

    implicitWidth: 24
    implicitHeight: 24

    Image {
        id: image

        readonly property bool isWanted: picture.visible && picture.sprite !== "" && picture.pixelsPerPoint * picture.width * picture.height > 0
        readonly property string tintQuery: picture.tint.a > 0 ? "?tint=" + picture.tint.toString().slice(-6) : ""

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: isWanted ? "image://art/" + picture.sprite + tintQuery : ""
        // Both sides at once, or the picture would be painted twice. The linter takes Qt.size for a size in reals.
        sourceSize: Qt.size(Math.ceil(picture.width * picture.pixelsPerPoint), Math.ceil(picture.height * picture.pixelsPerPoint)) // qmllint disable type
    }
}
