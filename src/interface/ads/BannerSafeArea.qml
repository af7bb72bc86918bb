import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

// The part of the screen that neither the device nor the banner covers.
SafeArea {
    id: area

    default property alias content: free.data

    BannerPanelMoveHandler {
        id: free

        width: area.width
        height: area.height - lift * Theme.bannerHeight
    }
}
