import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

AdScreenBase {
    id: screen

    anchors.fill: parent
    card: card
    skipButton: skip
    continueButton: proceed
    banner: banner
    consentForm: form
    allowButton: allow
    refuseButton: refuse
    closeFormButton: form.closeButton

    SafeArea {
        id: area

        AdPoster {
            id: banner

            objectName: "adBanner"
            y: screen.isBannerOnTop ? 0 : area.height - height
            width: area.width
            height: Theme.bannerHeight
            visible: false

            InputBlocker { anchors.fill: parent }
            Rectangle { anchors.fill: parent; color: screen.bannerColor }

            RowLayout {
                anchors.centerIn: parent
                width: Theme.columnWidth - 2 * Theme.gap
                spacing: Theme.gap

                Picture { implicitWidth: 40; implicitHeight: 40; sprite: banner.picture }

                Column {
                    Layout.fillWidth: true

                    Label { width: parent.width; height: 19; text: banner.title; color: Theme.gold; size: 13; bold: true; horizontalAlignment: Text.AlignLeft }
                    Label { width: parent.width; height: 17; text: banner.slogan; color: Theme.muted; size: Theme.smallTextSize; horizontalAlignment: Text.AlignLeft }
                }

                Picture { implicitWidth: 20; implicitHeight: 20; sprite: "icons/controls/Ad" }
            }
        }

        AdPoster {
            id: card

            objectName: "adCard"
            anchors.fill: parent
            visible: false

            InputBlocker {
                anchors { fill: parent; margins: -Theme.overhang }
                coversWorld: true

                Rectangle { anchors.fill: parent; color: card.backdrop }
            }

            Label { x: Theme.padding; y: Theme.padding; key: "SID_ADVERTISEMENT"; size: 12 }

            RoundButton {
                id: skip

                objectName: "adSkip"
                anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                visible: screen.isRewarded && screen.secondsLeft > 0
                isGeneralButton: true
                key: "SID_CLOSE"
                sprite: "icons/controls/Close"
            }

            ColumnLayout {
                anchors.centerIn: parent
                width: Theme.dialogWidth
                spacing: Theme.gap

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 230
                    implicitHeight: 230
                    radius: width / 2
                    color: Qt.lighter(card.backdrop, 1.5)
                    border { color: Theme.brass; width: 3 }

                    Picture { anchors { fill: parent; margins: 10 } scale: 0.94 + 0.06 * screen.watchedShare; sprite: card.picture }
                }

                Label { Layout.fillWidth: true; text: card.title; color: Theme.gold; size: 24; heading: true }
                Label { Layout.fillWidth: true; text: card.slogan; size: Theme.buttonTextSize; bold: true }
                Label { Layout.fillWidth: true; text: card.text }

                Item {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.padding
                    implicitHeight: Theme.buttonHeight

                    RowLayout {
                        anchors.fill: parent
                        visible: !proceed.visible
                        spacing: Theme.gap

                        Meter { Layout.fillWidth: true; share: screen.watchedShare }
                        Label { Layout.preferredWidth: 24; text: screen.secondsLeft; size: Theme.titleSize; heading: true }
                    }

                    TextButton {
                        id: proceed

                        objectName: "adContinue"
                        anchors.fill: parent
                        visible: screen.secondsLeft === 0
                        isGeneralButton: true
                        key: "SID_CONTINUE"
                        color: Theme.action
                    }
                }
            }
        }
    }

    Dialog {
        id: form

        objectName: "consent"
        title.key: "SID_PRIVACY"

        Label { Layout.fillWidth: true; key: "SID_CONSENT_TEXT" }
        TextButton { id: allow; objectName: "consentAllow"; Layout.fillWidth: true; key: "SID_ALLOW"; sprite: screen.isConsentGiven ? "icons/controls/Check" : "" }
        TextButton { id: refuse; objectName: "consentRefuse"; Layout.fillWidth: true; key: "SID_REFUSE"; sprite: screen.isConsentGiven ? "" : "icons/controls/Check" }
    }
}
