import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

NotifyManagerBase {
    id: board

    showHidePanelNotify: notice
    contentText: noticeText
    icon: noticeIcon
    showHidePanelOffer: offer
    tableTextOffer: offerTitle
    contentTextOffer: offerText
    iconOfferTheme: offerTheme
    iconOfferOwner: offerOwner
    applyButton: accept
    cancelButton: decline

    readonly property real noticeHeight: notice.height

    ShowHideAnimatedPanel {
        id: notice

        objectName: "notice"
        width: board.width
        height: noticeRow.height + 2 * Theme.gap
        opacity: openness
        scale: 0.85 + 0.15 * openness
        soundOpen: ""
        soundClose: ""

        Slab { anchors.fill: parent }

        RowLayout {
            id: noticeRow

            anchors.centerIn: parent
            width: notice.width - 2 * Theme.gap
            spacing: Theme.gap

            Picture { id: noticeIcon; implicitWidth: 40; implicitHeight: 40 }
            Label { id: noticeText; objectName: "noticeText"; Layout.fillWidth: true; Layout.minimumHeight: 28; size: 13; bold: true }
        }
    }

    ShowHideAnimatedPanel {
        id: offer

        objectName: "offer"
        y: (notice.height + Theme.gap) * notice.openness
        width: board.width
        height: offerColumn.height + 2 * Theme.gap
        opacity: openness
        scale: 0.85 + 0.15 * openness

        InputBlocker { anchors.fill: parent }
        Slab { anchors.fill: parent }

        ColumnLayout {
            id: offerColumn

            anchors.centerIn: parent
            width: offer.width - 2 * Theme.gap

            RowLayout {
                Picture { id: offerOwner; implicitWidth: 36; implicitHeight: 36 }
                Label { id: offerTitle; Layout.fillWidth: true; color: Theme.gold; heading: true }
                Picture { id: offerTheme; implicitWidth: 36; implicitHeight: 36 }
            }

            Label { id: offerText; Layout.fillWidth: true; Layout.bottomMargin: Theme.gap / 2; size: 13 }

            RowLayout {
                TextButton { id: decline; objectName: "declineOffer"; Layout.fillWidth: true; implicitWidth: 100; size: Theme.textSize; key: "SID_DECLINE" }
                TextButton { id: accept; objectName: "acceptOffer"; Layout.fillWidth: true; implicitWidth: 100; size: Theme.textSize; key: "SID_ACCEPT"; color: Theme.action }
            }
        }
    }
}
