import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

// Green once learnt, parchment while it can be bought, slate until then.
TechnologyElementDrawerBase {
    id: node

    readonly property bool isOpen: !isUnlocked && !isShadowed

    width: 114
    height: 82
    button: button

    SimpleButton {
        id: button

        anchors.fill: parent
        pressingScale: 0.94

        ButtonPlate {
            anchors.fill: parent
            color: node.isOpen ? Theme.card : node.isUnlocked ? Theme.action : Theme.slate
            edge: node.isShadowed ? Theme.slateLight : Theme.brass

            Picture {
                id: icon

                anchors { top: parent.top; topMargin: 4; horizontalCenter: parent.horizontalCenter }
                width: 44
                height: 44
                opacity: node.isShadowed ? 0.5 : 1
                sprite: button.sprite
            }

            Label {
                anchors { left: parent.left; right: parent.right; top: icon.bottom; bottom: parent.bottom; leftMargin: 3; rightMargin: 3; topMargin: -3 }
                text: button.caption
                color: node.isOpen ? Theme.ink : node.isUnlocked ? Theme.white : Theme.muted
                size: 12
                bold: true
            }

            Picture {
                anchors { right: parent.right; top: parent.top; margins: 5 }
                width: 18
                height: 18
                visible: !node.isOpen
                sprite: node.isUnlocked ? "icons/controls/Check" : "icons/controls/Lock"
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
