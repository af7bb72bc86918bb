/*
 * Checks that InterfaceCover knows, after each change to the interface, whether a given spot of a
 * layer lies under it. The fixture builds a small picture from QML text, and the one test walks a
 * table of property changes through it, stepping a frame after each and asking about the same
 * spot. The steps build on one another: each starts from what the earlier ones left, so moving or
 * removing one changes the meaning of those after it.
 */
#include "interface/overhead/InterfaceCover.h"
#include "framework/ui/base/UiRoot.h"
#include "support/InterfaceTest.h"

#include <QQmlComponent>

namespace {

/// A layer under an interface of a few parts, each of which can come over the spot (250, 10) to (260, 20).
constexpr const char* INTERFACE = R"(
import QtQuick
import QtQuick.Layouts

Item {
    width: 540
    height: 960

    Item { objectName: "layer"; width: 540; height: 960 }

    Item {
        objectName: "bars"
        width: 540
        height: 960

        property int notices: 0

        ColumnLayout {
            spacing: 0

            RowLayout {
                objectName: "row"
                spacing: 0

                Rectangle { objectName: "first"; implicitWidth: 100; implicitHeight: 50 }
                Rectangle { objectName: "second"; implicitWidth: 100; implicitHeight: 50 }
            }
        }

        Rectangle {
            objectName: "panel"
            x: 200
            y: 500
            width: 100
            height: 100
            transform: Translate { objectName: "slide" }

            Item {
                objectName: "holder"

                Rectangle { objectName: "knob"; width: 5; height: 5 }
            }
        }

        Column {
            x: 250

            Repeater { model: parent.parent.notices; Rectangle { width: 20; height: 20 } }
        }

        Text { objectName: "words"; x: 245; y: 5; width: 1; height: 1 }

        Item {
            Item {
                objectName: "badge"
                x: 270
                y: 20
                width: 20
                height: 20
                scale: 2

                Rectangle { width: 5; height: 5 }
            }
        }
    }
}
)";

class InterfaceCoverTest : public InterfaceTest {
protected:
    // Launching comes first, because Show needs the screen and the QML engine of the running
    // interface.
    InterfaceCoverTest() { Launch(); }

    QQuickItem& Show(const char* qml)
    {
        QQuickItem& screen = UiRoot::Get().Screen();
        // The created item only lends its QML engine here; the picture itself is compiled from the
        // text.
        QQmlComponent component(qmlEngine(&UiRoot::Create("Picture", screen)));
        component.setData(qml, {});
        // The visual parent is passed in as an initial property, so the picture belongs to the
        // screen's tree from the moment it is made.
        auto* item = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"parent", QVariant::fromValue(&screen)}}));
        // Passing on QML's own error text tells at once what is wrong with the picture.
        if (!item)
            throw std::runtime_error(component.errorString().toStdString());
        // A visual parent does not own its items. This second, QObject parent is what deletes the
        // picture along with the screen.
        item->setParent(&screen);
        return *item;
    }
};

} // namespace

TEST_F(InterfaceCoverTest, WhatTheInterfaceCoversFollowsEveryChangeOfIt)
{
    QQuickItem& screen = Show(INTERFACE);
    const auto part = [&screen](const char* name) {
        // Searches for a QObject and not for an item, because `slide` is a transform and no
        // QQuickItem.
        auto* found = screen.findChild<QObject*>(name);
        if (!found)
            throw std::runtime_error(std::string("No ") + name);
        return found;
    };
    InterfaceCover cover(*qobject_cast<QQuickItem*>(part("layer")));
    cover.SetCovers({qobject_cast<QQuickItem*>(part("bars"))});
    // Given in the layer's coordinates, so moving the layer moves the spot under the interface.
    const QRectF spot(250, 10, 10, 10);

    // For example, the panel stands at (200, 500), so the knob at x = 50 lies at 250, and y = -490
    // lifts it to 500 - 490 = 10, onto the spot. Widening `first` from 100 to 200 pushes `second`
    // to 200 to 300, over the spot as well.
    const struct {
        const char* item;
        const char* property;
        QVariant value;
        // Merely meeting at an edge does not count. The badge, 20 wide and scaled by 2 about its
        // centre at 280, puts its inner rectangle at 260, where the spot ends. At a width of 30
        // the centre moves to 285 and the rectangle starts at 285 - 30 = 255, inside the spot.
        bool touches;
        // A second change in the same frame.
        const char* alsoItem = nullptr;
        // Used where neither change would do alone: the holder at 100 and the knob at -50 give 200
        // + 100 - 50 = 250, while the holder alone would put the knob at 300 and the knob's own
        // move would put it at 150.
        const char* alsoProperty = nullptr;
        QVariant alsoValue;
    } steps[] = {
        {"knob", "x", 50, false},
        {"knob", "y", -490, true}, // an item moves within its part
        {"knob", "y", 0, false},
        {"first", "implicitWidth", 200, true}, // the row, in a column, lays its second part out over the spot
        {"second", "visible", false, false},
        {"second", "visible", true, true},
        {"second", "opacity", 0, false},
        {"second", "opacity", 1, true},
        {"row", "scale", 0.5, false},
        {"row", "scale", 1, true},
        {"first", "implicitWidth", 100, false},
        {"panel", "y", 0, true},
        {"slide", "y", 100, false},
        {"slide", "y", 0, true},
        {"panel", "width", 40, false},
        {"layer", "x", -20, true}, // the layer moves under the interface
        {"layer", "x", 0, false},
        {"bars", "notices", 1, true}, // a notice comes
        {"bars", "notices", 0, false},
        {"words", "text", "WWWW", true}, // a text is wider than its item
        {"words", "text", "", false},
        {"badge", "width", 30, true}, // a scaled item's size moves its items
        {"badge", "width", 20, false},
        {"knob", "x", 0, false},
        {"knob", "y", 10, false},
        {"holder", "x", 100, true, "knob", "x", -50}, // an item moves as what holds it moves
        {"holder", "x", 0, false},
        {"knob", "x", 50, true},
        {"holder", "visible", false, false}, // hidden as it touches
        {"knob", "x", -50, false},           // what is hidden may change, and counts once shown
        {"holder", "visible", true, false},
        {"holder", "visible", false, false},
        {"knob", "x", 50, false},
        {"holder", "visible", true, true},
    };
    // Nothing covers the spot at first, so the first step that reports a touch owes it to its own
    // change.
    EXPECT_FALSE(cover.Touches(spot));
    for (const auto& step : steps) {
        part(step.item)->setProperty(step.property, step.value);
        if (step.alsoItem)
            part(step.alsoItem)->setProperty(step.alsoProperty, step.alsoValue);
        // Layouts and the cover get one frame to follow the change before the question is asked.
        Driver().Step();
        EXPECT_EQ(cover.Touches(spot), step.touches)
            << step.item << "." << step.property << " = " << step.value.toString().toStdString();
    }
}
