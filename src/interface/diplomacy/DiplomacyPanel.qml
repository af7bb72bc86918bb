import QtQuick
import QtQuick.Layouts
import Stonevale.Widgets
import Stonevale.Interface

DiplomacyPanelBase {
    id: panel

    anchors.fill: parent
    showHidePanel: dialog
    grid: rows
    closeButton: dialog.closeButton

    Dialog {
        id: dialog

        objectName: "diplomacyDialog"
        boxWidth: 330
        boxDrop: 64 // Clear of the notices, even with six rows.
        title.key: "SID_DIPLOMACY"

        ColumnLayout { id: rows; spacing: 4 }

        RowLayout {
            visible: panel.diplomacyUnlocked

            Picture { sprite: "icons/themes/Peace" }
            Label { Layout.fillWidth: true; Layout.preferredWidth: 1; key: "SID_OFFER_PEACE"; color: Theme.muted; size: 12; horizontalAlignment: Text.AlignLeft }
            Picture { sprite: "icons/themes/Embassy" }
            Label { Layout.fillWidth: true; Layout.preferredWidth: 1; key: "SID_OFFER_EMBASSY"; color: Theme.muted; size: 12; horizontalAlignment: Text.AlignLeft }
        }

        Refusal { visible: !panel.diplomacyUnlocked; sprite: "icons/controls/Lock"; label { key: "SID_LEARN_DIPLOMACY_TO_OFFER"; color: Theme.muted } }
    }
}
