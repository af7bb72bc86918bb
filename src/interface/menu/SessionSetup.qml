import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

SessionSetupBase {
    component Trait: Rectangle {
        property alias picture: picture
        property alias key: kind.key
        property alias name: name
        property alias detail: detail

        Layout.fillWidth: true
        implicitHeight: Math.max(picture.height, texts.height) + 8
        radius: Theme.radius
        color: Theme.card

        Picture {
            id: picture

            anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
            width: 48
            height: detail.visible ? 48 : 36
        }

        Column {
            id: texts

            anchors { left: picture.right; right: parent.right; margins: 6; verticalCenter: parent.verticalCenter }

            Label { id: kind; width: texts.width; color: Theme.slateLight; size: Theme.smallTextSize; horizontalAlignment: Text.AlignLeft }
            Label { id: name; width: texts.width; color: Theme.ink; heading: true; horizontalAlignment: Text.AlignLeft }
            Label { id: detail; width: texts.width; visible: text !== ""; color: Theme.ink; size: 12; horizontalAlignment: Text.AlignLeft }
        }
    }

    component Footer: RowLayout {
        id: footer

        property alias back: back
        property alias onward: onward
        property alias onwardName: onward.objectName
        property alias onwardKey: onward.key

        spacing: Theme.gap

        TextButton { id: back; objectName: footer.objectName + "Back"; implicitWidth: 112; key: "SID_BACK" }
        TextButton { id: onward; Layout.fillWidth: true; color: Theme.action }
    }

    anchors { fill: parent; bottomMargin: Theme.gap }
    showHidePanel: culturePage
    nextPanel: worldPage
    fractionSelector: culture
    difficultySelector: difficulty
    enemiesSelector: players
    mapsSelector: map
    gameModeSelector: mode
    epochSelector: epoch
    featureDescription: description
    featureColor: Theme.gold
    unitRender: unit.picture
    unitName: unit.name
    unitAbiltyDescription: unit.detail
    techIcon: technology.picture
    techName: technology.name
    backButton: cultureFooter.back
    nextButton: cultureFooter.onward
    backFromNextButton: worldFooter.back
    startButton: worldFooter.onward

    Item {
        anchors.fill: parent
        visible: !culturePage.nextActive || worldPage.openness < 1
        enabled: !culturePage.nextActive
        opacity: 1 - worldPage.openness

        Sheet {
            id: culturePage

            property bool nextActive: false

            Label {
                id: description

                Layout.fillWidth: true
                Layout.margins: 4
                Layout.minimumHeight: 54
                size: 13
            }

            Trait { id: unit; key: "SID_UNIQUE_UNIT" }
            Trait { id: technology; key: "SID_STARTING_TECHNOLOGY" }
            NewGameSelector { id: culture; objectName: "culture"; Layout.fillWidth: true; key: "SID_CIVILISATION" }
            Footer { id: cultureFooter; objectName: "culture"; onwardName: "chooseCulture"; onwardKey: "SID_NEXT" }
        }
    }

    Sheet {
        id: worldPage

        NewGameSelector { id: difficulty; objectName: "difficulty"; Layout.fillWidth: true; key: "SID_DIFFICULTY" }
        NewGameSelector { id: players; objectName: "players"; Layout.fillWidth: true; key: "SID_CIVILISATIONS" }
        NewGameSelector { id: map; objectName: "map"; Layout.fillWidth: true; key: "SID_MAP" }
        NewGameSelector { id: mode; objectName: "mode"; Layout.fillWidth: true; key: "SID_GAME_MODE" }
        NewGameSelector { id: epoch; objectName: "epoch"; Layout.fillWidth: true; key: "SID_EPOCH" }
        Footer { id: worldFooter; objectName: "world"; onwardName: "startGame"; onwardKey: "SID_START" }
    }
}
