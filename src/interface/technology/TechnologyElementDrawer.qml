import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

// Green once learnt, parchment while it can be bought, slate until then.
TechnologyElementDrawerBase {
    id: node

    readonly property bool isOpen: !isUnlocked && !isShadowed

    width: 108
    height: 82
    button: button

    SimpleButton {
        id: button

        anchors.fill: parent
        pressingScale: 0.94

        ButtonPlate {
            anchors.fill: parent
            color: node.isOpen ? Theme.card : node.isUnlocked ? Theme.action : Theme.slateLight
            edge: node.isShadowed ? Theme.slateDark : Theme.brass

            Picture {
                id: icon

                anchors { top: parent.top; topMargin: 4; horizontalCenter: parent.horizontalCenter }
                width: 44
                height: 44
                opacity: node.isShadowed ? 0.65 : 1
                sprite: button.sprite
            }

            Label {
                anchors { left: parent.left; right: parent.right; top: icon.bottom; bottom: parent.bottom; leftMargin: 3; rightMargin: 3; topMargin: -3 }
                text: button.caption
                color: node.isOpen ? Theme.ink : node.isUnlocked ? Theme.white : Theme.parchment
                size: 12
                bold: true
            }

            Rectangle {
                anchors { right: parent.right; top: parent.top; margins: 4 }
                width: 22
                height: 22
                visible: !node.isOpen
                radius: width / 2
                color: node.isUnlocked ? Theme.parchment : Theme.slateDark

                Picture { anchors { fill: parent; margins: 3 } sprite: node.isUnlocked ? "icons/controls/Check" : "icons/controls/Lock" }
            }
        }

        Figure {
            anchors { right: parent.right; top: parent.top; rightMargin: -10; topMargin: -6 }
            implicitHeight: 22
            visible: node.price !== ""
            border.color: Theme.brass
            sprite: "icons/currency/Gold"
            label { text: node.price; color: node.isAffordable ? Theme.white : Theme.bad }
        }
    }
}
