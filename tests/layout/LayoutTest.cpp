/*
 * Tours the game once for each entry of DEVICES and puts every stop of the tour through a new
 * LayoutInspector, turning its complaints into test failures. A second fixture reads the tree of
 * accessible elements, as a screen reader would, and presses buttons through it.
 */
#include "framework/text/Locale.h"
#include "framework/ui/base/QtConversions.h"
#include "layout/LayoutInspector.h"
#include "platform/window/GameWindow.h"
#include "support/InterfaceTest.h"
#include "tour/Tour.h"

#include <QAccessible>

namespace {

struct Device {
    const char* Name;
    const char* Language;
    QSize Size{540, 960}; ///< Has the least room: any other shape of window only adds to its width or its height.
};

// The test framework names each run by what is printed here, so a Name has to be unique and made
// of letters, digits and underscores.
void PrintTo(const Device& device, std::ostream* out)
{
    *out << device.Name;
}

constexpr Device DEVICES[] = {
    {"English", "en"},
    {"Russian", "ru"},
    {"Turkish", "tr"},
    {"Spanish", "es"},
    {"Portuguese", "pt"},
    {"Indonesian", "id"},
    {"French", "fr"},
    {"Japanese", "ja"},
    {"Italian", "it"},
    {"German", "de"},
    {"Hindi", "hi"},
    {"Chinese", "zh"},
    {"Korean", "ko"},
    {"TallPhone", "en", {540, 1200}},
    {"Tablet", "en", {768, 1024}},
    {"WideWindow", "en", {1280, 720}},
    // Scripts that break their lines in their own ways, on the other shapes.
    {"HindiTallPhone", "hi", {540, 1200}},
    {"HindiTablet", "hi", {768, 1024}},
    {"JapaneseTallPhone", "ja", {540, 1200}},
    {"JapaneseWideWindow", "ja", {1280, 720}},
};

class Layout : public InterfaceTest, public testing::WithParamInterface<Device> {};

TEST_P(Layout, EveryScreenCanBeReadAndTapped)
{
    Launch({.Engine{.Seed = 1}, .WindowSize = GetParam().Size, .Language = GetParam().Language});
    // Shared by all chapters of a run: a complaint fails the test at the first stop where it turns
    // up, and the same line is passed over at later ones.
    QSet<QString> known;
    Tour tour(Driver(), [&](const QString& stop) {
        for (const QString& complaint : LayoutInspector(Driver()).Inspect()) {
            if (!known.contains(complaint))
                ADD_FAILURE() << stop.toStdString() << ": " << complaint.toStdString();
            known.insert(complaint);
        }
    });
    // Stops before the walk if the game has come up in another language, as the tour would then
    // check the wrong texts.
    ASSERT_EQ(ToQt(EnumName(Locale::Get()->CurrentLanguage())).toLower(), GetParam().Language);
    for (const Tour::Chapter& chapter : Tour::Chapters())
        tour.Walk(chapter);
}

INSTANTIATE_TEST_SUITE_P(, Layout, testing::ValuesIn(DEVICES), testing::PrintToStringParamName());

class Accessibility : public InterfaceTest {
protected:
    /// The buttons that a screen reader finds.
    static QMap<QString, QAccessibleInterface*> ButtonsIn(QAccessibleInterface& element)
    {
        // Keyed by the name that is read aloud, so of two buttons with the same name only the one
        // found last is kept.
        QMap<QString, QAccessibleInterface*> buttons;
        if (element.role() == QAccessible::Button)
            buttons.insert(element.text(QAccessible::Name), &element);
        for (int i = 0; i < element.childCount(); ++i)
            buttons.insert(ButtonsIn(*element.child(i)));
        return buttons;
    }

    QMap<QString, QAccessibleInterface*> Buttons()
    {
        // Lets the game run on first, so that the list reflects a press made just before.
        Driver().Wait(1);
        return ButtonsIn(*QAccessible::queryAccessibleInterface(&Driver().Window()));
    }
};

TEST_F(Accessibility, AScreenReaderFindsAndPressesTheButtonsThatCanBeSeen)
{
    Launch();
    ASSERT_TRUE(Driver().WaitUntil([this] { return Driver().Find("play"); }));
    // A map's keys come sorted, so the order of the elements in the tree does not matter, but any
    // further button fails the test.
    ASSERT_EQ(Buttons().keys().join(' ').toStdString(), "Play Settings");

    // Presses through the accessible action and not by a touch at the button's place.
    Buttons()["Settings"]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(Buttons().contains("Music"));
    Buttons()["Close"]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Buttons().contains("Music"));
}

} // namespace
