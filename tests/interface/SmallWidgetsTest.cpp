#include "framework/ui/base/SpriteLoading.h"
#include "framework/ui/base/UiRoot.h"
#include "framework/ui/listeners/ClickListener.h"
#include "framework/ui/listeners/DoubleClickListener.h"
#include "framework/ui/text/FPSDisplay.h"
#include "support/InterfaceTest.h"

#include <QQmlComponent>

namespace {

class SmallWidgets : public InterfaceTest {
protected:
    SmallWidgets() { Launch(); }

    /// Makes a widget from QML, in front of everything else.
    template <class T>
    T& Show(const QByteArray& qml)
    {
        QQuickItem& screen = UiRoot::Get().Screen();
        QQmlComponent component(qmlEngine(&UiRoot::Create("Picture", screen)));
        component.setData("import Stonevale.Widgets\n" + qml, {});
        auto* widget = qobject_cast<T*>(component.createWithInitialProperties(
            {{"parent", QVariant::fromValue(&screen)}, {"z", 1000}, {"width", 100}, {"height", 100}}));
        if (!widget)
            throw std::runtime_error(component.errorString().toStdString());
        widget->setParent(&screen);
        return *widget;
    }
};

} // namespace

TEST_F(SmallWidgets, AClickIsAReleaseOverTheListener)
{
    int clicks = 0;
    Show<ClickListener>("ClickListener {}").EventOnClick.Subscribe(*this, [&] { ++clicks; });
    Driver().Tap({50, 50});
    Driver().Drag({50, 50}, {50, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallWidgets, ADoubleClickIsTwoWithinTheDelay)
{
    int doubleClicks = 0;
    Show<DoubleClickListener>("DoubleClickListener {}").EventDoubleClick.Subscribe(*this, [&] { ++doubleClicks; });
    for (const auto& [pause, expected] : {std::pair{0.0F, 0}, {0.6F, 0}, {0.2F, 1}, {0.1F, 1}, {0.1F, 2}}) {
        Driver().Wait(pause);
        Driver().Tap({50, 50});
        EXPECT_EQ(doubleClicks, expected);
    }
}

TEST_F(SmallWidgets, TheFrameRateIsShownInItsColour)
{
    const auto& label = *Show<FPSDisplay>("FPSDisplay { textLabel: label; Label { id: label } }").findChild<Label*>();
    const struct {
        float frameSeconds;
        const char* text;
        const char* color;
    } cases[] = {{1.0F / 32, "32 FPS", "#00ff00"}, {1.0F / 16, "16 FPS", "#ffeb04"}, {1.0F / 8, "8 FPS", "#ff0000"}};
    for (const auto& c : cases) {
        Driver().FrameSeconds = c.frameSeconds;
        Driver().Wait(2);
        EXPECT_EQ(label.Text(), c.text);
        EXPECT_EQ(label.property("color").value<QColor>().name().toStdString(), c.color);
    }
}

TEST_F(SmallWidgets, AFailedSpriteLoadLeavesThePictureAsItWas)
{
    auto& picture = Show<Picture>("Picture {}");
    LoadSpriteAsync(picture, "icons/currency/Gold");
    LoadSpriteAsync(picture, "icons/Missing");
    Driver().Step();
    EXPECT_EQ(picture.GetSprite().Name, "icons/currency/Gold");
}
