import QtQuick
import Stonevale.Widgets

// Given a width it wraps; given a height too it shrinks to fit, down to the smallest readable size.
LocaleText {
    id: label

    property int size: Theme.textSize
    property bool heading: false
    property bool bold: false
    property bool outlined: false
    property alias horizontalAlignment: body.horizontalAlignment
    property alias verticalAlignment: body.verticalAlignment
    property alias wrapMode: body.wrapMode
    readonly property alias contentWidth: body.contentWidth
    readonly property alias contentHeight: body.contentHeight

    color: Theme.parchment
    implicitWidth: Math.ceil(body.implicitWidth)
    implicitHeight: Math.ceil(body.implicitHeight)

    Text {
        id: body

        y: label.scriptFont ? label.lift(label.scriptFont, Theme.font) * font.pixelSize : 0
        width: label.width
        height: label.height
        text: label.styled(label.text, label.color)
        textFormat: Text.StyledText
        color: label.color
        style: label.outlined ? Text.Outline : Text.Normal
        styleColor: Theme.ink
        font.family: label.scriptFont || Theme.font
        font.pixelSize: label.size
        font.weight: label.heading ? Font.ExtraBold : label.bold ? Font.Bold : Font.Normal
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.smallTextSize
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
