import QtQuick
import Stonevale.Widgets
import Stonevale.DevTools

DropdownBase {
    id: dropdown

    width: Theme.dialogWidth
    height: button.height + (isOpen ? options.height + 2 : 0)
    button: button
    list: options.column

    DevButton { id: button; objectName: dropdown.objectName + "Choice"; width: parent.width; color: Theme.guide }

    ScrollingList {
        id: options

        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.min(contentHeight, 205)
        visible: dropdown.isOpen
    }
}
