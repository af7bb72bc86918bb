/*
 * Tests single interface widgets apart from the game, and the markup that labels make of their
 * text. Show builds a widget from a line of QML as a box of 100 by 100, so the pointer events at
 * (50, 50) hit its middle unless the test moves it. Input goes through the driver, which also
 * passes the time that animations, delays and loads need. Results are read from the widget's
 * properties, its child items or counters raised by its events. The Markup tests need no window
 * and call Label::styled directly.
 */
#include "engine/scene/SceneObject.h"
#include "framework/text/Locale.h"
#include "framework/ui/base/SpriteLoading.h"
#include "framework/ui/base/UiRoot.h"
#include "framework/ui/buttons/ButtonsManager.h"
#include "framework/ui/buttons/CustomButton.h"
#include "framework/ui/buttons/DownAwaiter.h"
#include "framework/ui/buttons/HoldButton.h"
#include "framework/ui/buttons/RightClickButton.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/buttons/UIButtonAnimation.h"
#include "framework/ui/buttons/UIButtonClick.h"
#include "framework/ui/flight/UIResVFXBunchAsync.h"
#include "framework/ui/lines/LineBetweenObjects.h"
#include "framework/ui/listeners/ClickListener.h"
#include "framework/ui/listeners/DoubleClickListener.h"
#include "framework/ui/listeners/FreeDragAndDrop.h"
#include "framework/ui/panels/BigPanel.h"
#include "framework/ui/panels/UILoaderBetween.h"
#include "framework/ui/popups/UIPopUps.h"
#include "framework/ui/scrolling/MoveScrollRect.h"
#include "framework/ui/text/FPSDisplay.h"
#include "framework/ui/text/IconToTextAligner.h"
#include "framework/ui/text/LocaleText.h"
#include "interface/selection/CardRow.h"
#include "support/InterfaceTest.h"

#include <QQmlComponent>

#include <algorithm>

namespace {

class SmallWidgets : public InterfaceTest {
protected:
    SmallWidgets() { Launch(); }

    /// Makes a widget from QML, in front of everything else.
    template <class T>
    T& Show(const QByteArray& qml)
    {
        QQuickItem& screen = UiRoot::Get().Screen();
        // The Picture is made for its QML engine, in which the component then runs.
        QQmlComponent component(qmlEngine(&UiRoot::Create("Picture", screen)));
        // The imports stand in front of the given text, so a caller may begin with an import of
        // its own.
        component.setData("import QtQuick\nimport Stonevale.Widgets\n" + qml, {});
        // Parent, depth and size are set during creation, so the widget's bindings have them from
        // the start. The cast gives null when the QML fails or makes another type.
        auto* widget = qobject_cast<T*>(component.createWithInitialProperties(
            {{"parent", QVariant::fromValue(&screen)}, {"z", 1000}, {"width", 100}, {"height", 100}}));
        if (!widget)
            throw std::runtime_error(component.errorString().toStdString());
        // The visual parent does not own an item in Qt. This makes the screen the owner, so the
        // returned reference lasts beyond this function.
        widget->setParent(&screen);
        return *widget;
    }

    /// Presses at (50, 50), waits, and lets go a little to the right.
    void Hold(float seconds, float slip = 0)
    {
        Driver().PointerDown({50, 50});
        // The slip comes before the wait, so the hold itself happens away from the point that was
        // pressed.
        Driver().PointerMove({50 + slip, 50});
        Driver().Wait(seconds);
        Driver().PointerUp({50 + slip, 50});
        Driver().Step();
    }
};

} // namespace

TEST_F(SmallWidgets, AClickIsAReleaseOverTheListener)
{
    int clicks = 0;
    Show<ClickListener>("ClickListener {}").EventOnClick.Subscribe(*this, [&] { ++clicks; });
    Driver().Tap({50, 50});
    // Released at y 300, far below the box, so it is no click.
    Driver().Drag({50, 50}, {50, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallWidgets, ADoubleClickIsTwoWithinTheDelay)
{
    int doubleClicks = 0;
    Show<DoubleClickListener>("DoubleClickListener {}").EventDoubleClick.Subscribe(*this, [&] { ++doubleClicks; });
    // The tap after 0.6 seconds is too late to pair with the first, but starts a new pair that the
    // one after 0.2 completes. The next tap comes quickly, yet that pair is spent, so it takes a
    // fifth tap to reach 2.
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
        // The frame times are powers of two and so exact as floats. The wait of 2 seconds gives
        // the display time to settle on the new rate.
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
    // The second load finds no sprite and must not clear what the first one set.
    EXPECT_EQ(picture.GetSprite().Name, "icons/currency/Gold");
}

TEST_F(SmallWidgets, ACustomButtonFiresOnAShortStillTap)
{
    auto& button = Show<CustomButton>("CustomButton {}");
    int runs = 0;
    button.Actions.Subscribe(*this, [&] { ++runs; });
    const struct {
        float seconds, slip;
        bool isLocked;
        int runs;
    } cases[] = {{0.05F, 0, false, 1}, {0.2F, 0, false, 0}, {0.05F, 5, false, 0}, {0.05F, 0, true, 0}};
    for (const auto& c : cases) {
        runs = 0;
        CustomButton::InteractionLocked() = c.isLocked;
        Hold(c.seconds, c.slip);
        EXPECT_EQ(runs, c.runs);
        // The face must come back up after a refused tap too.
        EXPECT_EQ(button.property("sink"), 0);
    }
}

TEST_F(SmallWidgets, OnlyTheChosenAndTheGeneralButtonsGetPastTheGate)
{
    std::map<std::string, int> clicks;
    const auto place = [&](const char* name, const QByteArray& settings) -> SimpleButton& {
        auto& button = Show<SimpleButton>(R"(SimpleButton { sound: ""; pressingMode: SimpleButtonBase.Position; )" +
                                          settings + " }");
        button.Clicked.Subscribe(*this, [&clicks, name] { ++clicks[name]; });
        return button;
    };
    SimpleButton& chosen = place("chosen", "sprite: \"icons/a\"; clickedSprite: \"icons/b\"");
    place("general", "x: 150; isGeneralButton: true");
    const SimpleButton& other = place("other", "x: 300");
    // LockAll shuts the gate for ordinary buttons, AddButton lets the chosen one through, and
    // general buttons are not held by it.
    ButtonsManager::LockAll();
    ButtonsManager::AddButton(chosen);

    // The buttons begin at 0, 150 and 300 and are 100 wide, so these are their middles.
    for (const float x : {50, 200, 350})
        Driver().Tap({x, 50});
    // A name enters the map with its first click, so the comparison also proves that "other" has
    // none.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"chosen", 1}, {"general", 1}}));

    Driver().PointerDown({350, 50});
    // A locked button must not even look pressed, while the chosen one sinks by 4 and changes its
    // sprite until it is let go.
    EXPECT_EQ(other.property("sink"), 0);
    Driver().PointerUp({350, 50});
    Driver().PointerDown({50, 50});
    EXPECT_EQ(chosen.property("sink"), 4);
    EXPECT_EQ(chosen.ButtonImage().Name, "icons/b");
    Driver().PointerUp({50, 50});
    EXPECT_EQ(chosen.property("sink"), 0);
    EXPECT_EQ(chosen.ButtonImage().Name, "icons/a");

    ButtonsManager::UnlockAll();
    Driver().Tap({350, 50});
    EXPECT_EQ(clicks["other"], 1);
}

TEST_F(SmallWidgets, ARightClickButtonIgnoresTheLeftButton)
{
    int runs = 0;
    Show<RightClickButton>("RightClickButton {}").Actions.Subscribe(*this, [&] { ++runs; });
    Driver().Tap({50, 50});
    EXPECT_EQ(runs, 0);
    Driver().RightClick({50, 50});
    EXPECT_EQ(runs, 1);
}

TEST_F(SmallWidgets, HelpersInsideAButtonsFaceAnswerThatButton)
{
    std::vector<std::string> warnings;
    Log::Written().Subscribe(*this, [&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(message);
    });
    // Both helpers find the button they sit in: one answers its click, the other shrinks it to
    // 0.95 while it is held.
    const auto& button = Show<SimpleButton>(R"(SimpleButton { sound: ""; UIButtonClick {} UIButtonAnimation {} })");
    Driver().PointerDown({50, 50});
    Driver().Wait(0.3F);
    EXPECT_NEAR(button.scale(), 0.95, 0.001);
    Driver().PointerUp({50, 50});
    // Hidden, the click helper must stay silent. The second tap therefore adds no warning, and the
    // one found comes from the first.
    button.findChild<UIButtonClick*>()->setVisible(false);
    Driver().Tap({50, 50});
    EXPECT_THAT(warnings, testing::ElementsAre("Implement method in inherited scripts..."));
}

TEST_F(SmallWidgets, HeldButtonsRepeatUntilTheyAreLetGo)
{
    SceneObject& managers = SceneObject::Create("Managers");
    managers.KeepAcrossScenes();
    // Waits of 0.5 and then 0.2 seconds fit three runs into a hold of 1 second, at about 0.5, 0.7
    // and 0.9.
    managers.Install<DownAwaiter>("DownAwaiter", std::vector{0.5F, 0.2F});
    int runs = 0;
    Show<CustomButton>("CustomButton { isAwaiterButton: true }").Actions.Subscribe(*this, [&] { ++runs; });
    Hold(1);
    // Time passes after the release to show that the repeating has stopped.
    Driver().Wait(1);
    EXPECT_EQ(std::exchange(runs, 0), 3);

    Show<HoldButton>("HoldButton { callDelay: 0.4 }").Actions.Subscribe(*this, [&] { ++runs; });
    Hold(0);
    // Even the shortest hold gives two runs. With a callDelay of 0.4, a hold of 1 second adds two
    // more, at about 0.4 and 0.8, which makes the 4 below.
    EXPECT_EQ(std::exchange(runs, 0), 2);
    Hold(1);
    Driver().Wait(1);
    EXPECT_EQ(runs, 4);
}

TEST_F(SmallWidgets, OnlyAStillHoldPicksAnItemUp)
{
    auto& item = Show<QQuickItem>("Item { FreeDragAndDrop { anchors.fill: parent } }");
    // The first hold is too short and the second slips by 5, so neither picks the item up.
    Hold(0.1F);
    Hold(0.5F, 5);
    EXPECT_EQ(item.position(), QPointF(0, 0));

    Driver().PointerDown({50, 50});
    Driver().Wait(0.3F);
    Driver().PointerMove({200.3F, 300});
    Driver().Wait(1);
    EXPECT_NE(item.rotation(), 0);
    Driver().PointerUp({200.3F, 300});
    Driver().Wait(1);
    // The pointer went from 50 to 200.3 and from 50 to 300, a move of (150.3, 250). The item comes
    // to rest on whole pixels and without the tilt it had while it was carried.
    EXPECT_EQ(item.position(), QPointF(150, 250));
    EXPECT_EQ(item.rotation(), 0);
}

TEST_F(SmallWidgets, ALinesArrowRunsFromItsFirstEndWhicheverSideThatIsOn)
{
    const auto& panel = Show<QQuickItem>(
        "Item { Item { x: 100; y: 100 } Item {} LineBetweenObjects { drawArrow: true; arrowSpeed: 100 } }");
    auto& line = *panel.findChild<LineBetweenObjects*>();
    const QQuickItem& arrow = *line.property("arrow").value<QQuickItem*>();
    // The first end lies at (100, 100) and the second at (0, 0), so the arrow has to run up and to
    // the left.
    line.SetObjects(*panel.childItems()[0], *panel.childItems()[1]);
    line.UpdateLine();
    EXPECT_NEAR(line.rotation(), 45, 0.01);

    // The line is about 141.4 long and the arrow covers 100 a second. After one second 41.4 are
    // left, which puts it at 41.4 / 1.414 = 29.3 on both axes. After two it is 58.6 into its
    // second run, at 100 - 41.4 = 58.6.
    for (const float expected : {100.0F, 29.3F, 58.6F}) {
        EXPECT_LT(glm::distance(Widget::CentreOf(arrow), Vec2(expected)), 2);
        Driver().Wait(1);
    }
}

TEST_F(SmallWidgets, AnIconKeepsBesideATextThatChanges)
{
    const auto& row = Show<QQuickItem>(R"(Item {
        Label { id: caption; width: 300; wrapMode: Text.NoWrap }
        CustomText { id: custom; label: caption }
        IconToTextAligner { text: custom; bias: 10 }
    })");
    auto& text = *row.findChild<CustomText*>();
    for (const char* words : {"1", "A much longer text"}) {
        text.SetText(words);
        Driver().Step();
        // The text is centred in a label 300 wide, so its left edge lies half its own width before
        // 150. The icon keeps the bias of 10 to the left of that.
        const qreal textLeft = 150 - text.GetLabel().property("contentWidth").toReal() / 2;
        EXPECT_NEAR(row.findChild<IconToTextAligner*>()->x(), textLeft - 10, 1);
    }
}

TEST_F(SmallWidgets, ALabelTranslatesItsKeyOnceTheTextsHaveComeUnlessItWasGivenItsOwn)
{
    const auto& early = Show<LocaleText>(R"(LocaleText { key: "SID_BAY" })");
    auto& own = Show<LocaleText>(R"(LocaleText { key: "SID_BAY" })");
    // The raw string holds a backslash and an N as two characters, which the label shows as a line
    // break.
    own.SetText(R"(Cove\Nshore)", "SID_BAY");
    EXPECT_EQ(early.Text(), "SID_BAY");

    SceneObject::Create("Texts").Add<Locale>().Init({});
    Driver().Wait(0.1F);
    // If the texts had not come, GetText would give the key back and the next check would pass
    // without a translation.
    ASSERT_NE(Locale::GetText("SID_BAY"), "SID_BAY");
    EXPECT_EQ(early.Text(), Locale::GetText("SID_BAY"));
    EXPECT_EQ(own.Text(), "Cove\nshore");
}

TEST_F(SmallWidgets, NoLabelTakesTheMousesHoverWhateverItShows)
{
    // Whatever takes hover is sought under the mouse at each of its moves. Fingers never hover.
    auto& before = Show<Label>("Label {}");
    before.SetText("<b>Cape</b>");
    Driver().Pointer = GameDriver::Device::Mouse;
    Driver().PointerMove({10, 10});
    Driver().Step();
    auto& label = Show<Label>("Label {}");
    const auto takesHover = [](Label& shown) {
        // The label's inner items are searched at every depth along with the label itself, since
        // an inner item that takes hover would be found under the mouse just the same.
        const QList<QQuickItem*> items = shown.findChildren<QQuickItem*>() << &shown;
        return std::ranges::any_of(items, [](const QQuickItem* item) { return item->acceptHoverEvents(); });
    };
    EXPECT_FALSE(takesHover(before)) << "a label shown before the mouse came";
    EXPECT_FALSE(takesHover(label));
    for (const char* text : {"Cove", "<color=#FF0000FF>Shore</color>", "<b>Cape</b>\nPoint", ""}) {
        label.SetText(text);
        // Both labels get each text, because a change of text must not switch hover on, whether
        // the label was made before or after the mouse came.
        before.SetText(text);
        Driver().Step();
        EXPECT_FALSE(takesHover(label)) << text;
        EXPECT_FALSE(takesHover(before)) << text;
    }
}

TEST_F(SmallWidgets, AScrollHelperLeavesAnEndOnlyByTheFrame)
{
    const auto& scroll =
        Show<QQuickItem>("Flickable { id: view; contentWidth: 700; MoveScrollRect { scrollRect: view } }");
    const auto& helper = *scroll.findChild<MoveScrollRect*>();
    Driver().Wait(1);
    // At the start, move alone has no effect, and a step backwards must not go below 0.
    helper.move(0.5);
    helper.moveDeltaTime(-1);
    EXPECT_EQ(scroll.property("contentX"), 0);
    helper.moveDeltaTime(1);
    helper.move(0.5);
    // The content is 700 wide in a view of 100, so it can travel 600. Half of that is 300, and the
    // other 10 come from the frame's step that left the end.
    EXPECT_NEAR(scroll.property("contentX").toReal(), 310, 0.1);
}

TEST_F(SmallWidgets, AListIsSizedForTheChildrenShownWhetherOrNotItsPanelIs)
{
    auto& panel = Show<QQuickItem>("import Stonevale.Interface\nItem { CardRow { width: 100 } }");
    auto& row = *qobject_cast<CardRow*>(panel.childItems().at(0));
    const QQuickItem& view = *row.childItems().at(0);
    const qreal spacing = row.property("spacing").toReal();
    const qreal childSize = row.property("childSize").toReal();
    for (const bool isPanelShown : {true, false}) {
        // An item in a hidden parent reports itself as not visible in Qt. The row must therefore
        // count the cards it was told to show, or a hidden panel would be measured as empty.
        panel.setVisible(isPanelShown);
        row.HideCards();
        for (const int slot : {0, 2, 3, 4})
            row.SetShown(slot, true);
        row.Fit();
        // Four cards count, and the hidden slot 1 between them adds no width.
        EXPECT_EQ(view.property("contentWidth").toReal(), 6 * spacing + 4 * childSize) << isPanelShown;
        EXPECT_TRUE(row.property("scrolls").toBool()) << isPanelShown;

        row.SetShown(0, false);
        row.SetShown(2, false);
        // The sizes are read after Fit has followed the changes to the cards.
        row.Fit();
        EXPECT_FALSE(row.property("scrolls").toBool()) << isPanelShown;
        row.HideCards();
        row.Fit();
        EXPECT_TRUE(row.property("isEmpty").toBool()) << isPanelShown;
    }
}

TEST(Markup, ADarkNameIsLightenedOnlyInLightText)
{
    const QString text = "<color=#2B3F8CFF><Norway></color>";
    // The game's colours end with the alpha and Qt's begin with it, so 2B3F8CFF becomes ff2b3f8c.
    // Norway in angle brackets is no known tag and is escaped to be shown as text.
    EXPECT_EQ(Label::styled(text, Qt::black), R"(<font color="#ff2b3f8c">&lt;Norway&gt;</font>)");

    // Takes the colour from between the first pair of quotes. On white text it must be lighter but
    // keep its hue.
    const QColor shown(Label::styled(text, Qt::white).section('"', 1, 1));
    EXPECT_GT(shown.lightness(), 160);
    EXPECT_NEAR(shown.hue(), QColor("#2B3F8C").hue(), 3);
}

TEST(Markup, ColoursMayBeNamed)
{
    EXPECT_EQ(Label::styled("<color=red>Norway Defeet</color>", Qt::black),
              R"(<font color="#ffff0000">Norway Defeet</font>)");
    // An unknown name comes out as opaque black, which is also the colour of the text here.
    EXPECT_EQ(Label::styled("<color=nosuch>Norway</color>", Qt::black), R"(<font color="#ff000000">Norway</font>)");
}

TEST(Markup, TheLastWordOfALineIsTiedToTheOneBefore)
{
    const QString tie = "&nbsp;";
    const QChar join(0x2060);
    // Two words stay loose, and from three on the last is tied. Each line of a text counts by
    // itself, a space at the end is kept, and a closing tag does not hide the gap behind it.
    // U+2060 after a hyphen keeps the two halves of a word together.
    const std::vector<std::pair<QString, QString>> cases{
        {"Make a city grow.", "Make a city" + tie + "grow."},
        {"Next city", "Next city"},
        {"Victory!", "Victory!"},
        {"One two three\nfour five six ", "One two" + tie + "three<br>four five" + tie + "six "},
        {"Peace with <color=#2B3F8CFF>Norway</color> now",
         "Peace with <font color=\"#ff2b3f8c\">Norway</font>" + tie + "now"},
        {"Hired by mata-mata.", "Hired by" + tie + "mata-" + join + "mata."},
        // Where any two letters may part, the last three go together, and so do those of a name in its colour.
        {"次の建設は無料。", QString("次の建設は") + join + "無" + join + "料" + join + "。"},
        {"<color=#FFC83DFF>カプア</color>に火の手",
         QString("<font color=\"#ffffc83d\">カ") + join + "プ" + join + "ア</font>に火" + join + "の" + join + "手"},
    };
    for (const auto& [text, markup] : cases)
        EXPECT_EQ(Label::styled(text, Qt::black), markup) << text.toStdString();
}

TEST_F(SmallWidgets, APanelIgnoresRequestsWhileItMoves)
{
    auto& panel = Show<BigPanel>("BigPanel { cGroup: page; Item { id: page } }");
    int closings = 0;
    panel.InitCloseCallbacksInUIManager({}, [&closings](IPanel&, bool) { ++closings; });
    panel.Show();
    // The panel is still opening, so this Close is ignored, just as the Show below is ignored
    // while it closes. The single callback confirms that the first Close was not merely put off.
    panel.Close();
    Driver().Wait(1);
    EXPECT_TRUE(panel.IsPanelShown());
    panel.Close();
    panel.Show();
    Driver().Wait(1);
    EXPECT_FALSE(panel.IsPanelShown());
    EXPECT_EQ(closings, 1);
}

TEST_F(SmallWidgets, TheFourthMessageReusesTheFirstInFront)
{
    auto& messages = Show<UIPopUps>("UIPopUps {}");
    for (int count = 0; count < 3; ++count) {
        messages.ShowInfoPanel("SID_CLOSE", 1);
        Driver().Step(2);
    }
    const QList<QQuickItem*> made = messages.childItems();
    messages.ShowInfoPanel("SID_PLAY", 1);
    Driver().Step(2);
    // With equal depth, the last child is drawn on top. The oldest message is used again and moved
    // to the end, so that it is not covered by the other two.
    EXPECT_THAT(messages.childItems(), testing::ElementsAre(made.at(1), made.at(2), made.at(0)));
}

TEST_F(SmallWidgets, TheCurtainRunsItsActionWhileClosed)
{
    auto& curtain = Show<UILoaderBetween>("UILoaderBetween { visible: false; opacity: 0 }");
    qreal opacity = 0;
    // The action notes how opaque the curtain is when it runs: it must be fully closed by then, so
    // that a change behind it is not seen.
    UILoaderBetween::ShowHide([&] { opacity = curtain.opacity(); });
    Driver().Wait(1.1F);
    EXPECT_GT(opacity, 0.99);
    EXPECT_FALSE(curtain.isVisible());
}

TEST_F(SmallWidgets, AnAnimatedButtonSpringsBackWhenThePointerLeaves)
{
    auto& button = Show<Pressable>("InputBlocker { UIButtonAnimation {} }");
    Driver().PointerDown({50, 50});
    Driver().Wait(0.3F);
    EXPECT_NEAR(button.scale(), 0.95, 0.001);
    // The box ends at 100, so at 200 the pointer has left the button while still down.
    Driver().PointerMove({200, 50});
    Driver().PointerUp({200, 50});
    Driver().Wait(0.15F);
    EXPECT_NEAR(button.scale(), 1, 0.001);
}

TEST_F(SmallWidgets, ARewardFliesAsTwelveIconsAtMostAndLeavesNothingBehind)
{
    auto& counter = Show<Widget>("Widget {}");
    // The bunch deletes itself when the flight is over. A Handle turns empty then, where a plain
    // reference would dangle.
    const Handle bunch(&Show<UIResVFXBunchAsync>("UIResVFXBunchAsync {}"));
    bunch->StartRoutine(bunch->Init(30, "icons/currency/Gold", &counter, {200, 400}, 1));
    Driver().Wait(0.5F);
    // An amount of 30 is still shown as 12 icons.
    EXPECT_EQ(bunch->childItems().size(), 12);
    Driver().Wait(2);
    EXPECT_FALSE(bunch);
}
