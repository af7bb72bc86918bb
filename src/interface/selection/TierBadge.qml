import QtQuick
import Stonevale.Widgets

// The rank of a unit or a building, counted from 0. A negative tier shows nothing.
Picture {
    property int tier: -1

    visible: tier >= 0
    sprite: tier >= 0 ? "icons/tiers/" + tier : ""
}
