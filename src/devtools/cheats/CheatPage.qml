import QtQuick
import Stonevale.Widgets
import Stonevale.DevTools

CheatPageBase {
    id: page

    width: Theme.dialogWidth
    height: column.height
    visible: false
    toolParent: controls

    Column {
        id: column

        width: parent.width
        spacing: Theme.gap
        bottomPadding: Theme.gap

        Label { objectName: "cheatMessage"; width: parent.width; visible: text !== ""; text: page.message; color: Theme.gold }
        Flow { id: controls; width: parent.width; spacing: 4 }
    }
}
