import QtQuick
import Stonevale.Widgets
import Stonevale.Interface

PriceParentBase {
    id: price

    implicitWidth: figure.width
    implicitHeight: figure.height
    label: figure.label

    Figure {
        id: figure

        implicitHeight: 22
        border.color: Theme.brass
        sprite: "icons/currency/Gold"
        label.color: price.isAffordable ? Theme.white : Theme.bad
    }
}
