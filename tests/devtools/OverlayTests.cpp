/*
 * Puts the developer's overlays through their paces inside a launched game: the log counters and
 * viewer, the switcher that opens it, the frame rate graph and the screenshot key. Widgets are
 * found by name, and the driver supplies frames, presses and key strokes, so an expectation about
 * the screen follows a wait or a step. One fixture launches in its constructor; the other sets the
 * option and leaves the start to the test, which needs a map.
 */
#include "devtools/overlays/FPS_Counter.h"
#include "devtools/overlays/LogViewer.h"
#include "devtools/overlays/ScreenshotTaker.h"
#include "engine/assets/Assets.h"
#include "engine/core/Preferences.h"
#include "support/GameplayTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Overlays : public GameplayTest {
protected:
    Overlays()
    {
        Options.HasDeveloperTools = true;
        Launch(Options);
        Settings().TutorialSettings->SkipTutorial = true;
        Log::SetEchoLevel(LogLevel::Fault);
    }

    // std::stoi throws on a text that does not begin with a number, so an empty counter fails the
    // test instead of passing for 0.
    int Count(const QString& name) { return std::stoi(TextOf(name)); }
};

/// A game played with the developer's overlays over it.
class OverlaidGame : public GameplayTest {
protected:
    OverlaidGame() { Options.HasDeveloperTools = true; }
};

} // namespace

TEST_F(OverlaidGame, LeaveTheCloseButtonOfADialogFree)
{
    Start(R"(
m  m       m  m  m  m  m         m
  m  m@:home m  m  m  m  m@:rival  m
m  m       m  m  m  m  m         m
)");
    Tap("home");
    Press("hireMeeleAttack");
    // An overlay lying across the button would be the widget found at its centre, and the button
    // itself would not.
    SimpleButton& close = Button("hireDialogClose");
    EXPECT_EQ(Driver().WidgetAt(Widget::CentreOf(close)), &close);
}

TEST_F(Overlays, TheLogCountsByKindAndCallsAttentionUntilItIsRead)
{
    Driver().Wait(3);
    // The counts are compared with this baseline, so whatever the launch itself logged does not
    // matter.
    const std::array before{Count("logCount"), Count("warningCount"), Count("errorCount")};
    Log::Warning("Low on wheat");
    Log::Error("The mill is on fire");
    Log::Error("So is the barn");
    Driver().Step(2);
    EXPECT_THAT((std::array{Count("logCount"), Count("warningCount"), Count("errorCount")}),
                ElementsAre(before[0], before[1] + 1, before[2] + 2));
    EXPECT_TRUE(Shows("logAlarm"));

    Press("showLog");
    // Logged while the viewer is open: it must join the list at the top, and closing must quieten
    // the alarm for it too.
    Log::Error("The well is dry");
    Driver().Step(2);
    EXPECT_THAT(TextOf("logLines"), testing::ContainsRegex("well is dry.*barn.*mill"));
    Press("logClose");
    EXPECT_FALSE(Shows("logAlarm"));
}

TEST_F(Overlays, TheSwitcherOpensTheViewerEverySecondCallAndEveryStartClosesIt)
{
    const auto stored = [] { return Preferences::GetInt(LogViewerSwitcher::SHOW_KEY); };
    Driver().Wait(1);
    auto& switcher = Driver().Get<LogViewerSwitcher>();
    switcher.Switch();
    EXPECT_TRUE(switcher.IsShown());
    EXPECT_EQ(stored(), 1);
    switcher.Switch();
    EXPECT_TRUE(switcher.IsShown()) << "only the viewer's own button closes it";
    EXPECT_EQ(stored(), 0);

    // The third call brings the stored value back to 1, which gives the next launch something to
    // reset.
    switcher.Switch();
    Launch(Options);
    Driver().Wait(1);
    EXPECT_EQ(stored(), 0);
    EXPECT_FALSE(Driver().Get<LogViewerSwitcher>().IsShown());
}

TEST_F(Overlays, TheFrameRateIsSampledAndDrawnNewestFirst)
{
    // Sixteenths and thirty-seconds are exact in binary, so the rates come out as whole numbers.
    // The frames last 60/16 = 3.75 s and then 60/32 = 1.875 s.
    Driver().FrameSeconds = 1.0F / 16;
    Driver().Step(60);
    Driver().FrameSeconds = 1.0F / 32;
    Driver().Step(60);

    EXPECT_EQ(TextOf("frameRate"), "32");
    EXPECT_THAT(Driver().Get<GraphUI>().Values(), ElementsAre(32, 16));
}

TEST_F(Overlays, ScreenshotsTakeTheFirstFreeNameUntilThereIsNone)
{
    Assets::Load<ScreenshotTakerSettings>(ScreenshotTakerSettings::NAME).MaxScreensCount = 2;
    Driver().Wait(1);
    Driver().PressKey(Qt::Key_Space);
    // The second picture uses up the limit of 2, so asking for a third path throws.
    Driver().PressKey(Qt::Key_Space);

    EXPECT_EQ(QImage((DataFolder() / "_Workspace/Screenshots/Screenshot_1.png").c_str()).size(), Options.WindowSize);
    EXPECT_THAT(ScreenshotTaker::GetScreenPath,
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Screens count more then 2.")));
}
