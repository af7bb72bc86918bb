import QtQuick

// A column of buttons that is longer than its place.
Flickable {
    readonly property alias column: column

    clip: true
    contentHeight: column.height

    Column {
        id: column

        width: parent.width
        spacing: 2
    }
}
