/*
 * Plays a game of three sides on one row of hexes and checks how passing notices, offers and side
 * notices reach the player. Messages go in through NotifyManager or SideNoticesPort. Results are
 * read back from the screen by object name, or from Answers, which the offers' callbacks fill. A
 * test sees just what is on screen when it looks, so sending, waiting and reading must keep their
 * order.
 */
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "interface/notices/NotifyManager.h"
#include "ports/SideNoticesPort.h"
#include "support/GameplayTest.h"

using testing::ElementsAre;

namespace {

class Notices : public GameplayTest {
protected:
    Notices()
    {
        Start("m@:home m m m m m@:rival m m m m m@:rival2",
              {.Cultures{FractionType::Rome, FractionType::Greece, FractionType::China}});
    }

    static NotifyManager& Board() { return Get<NotifyManager>(); }

    /// Every notice that comes up in that time.
    std::vector<std::string> Watch(float seconds)
    {
        std::vector<std::string> seen;
        for (float waited = 0; waited < seconds; waited += MOMENT) {
            // A text is added when it differs from the last one added, so a notice that stays up
            // for many moments counts once. Two in a row with the same words would count once too.
            if (Shows("notice") && (seen.empty() || seen.back() != TextOf("noticeText")))
                seen.push_back(TextOf("noticeText"));
            Driver().Wait(MOMENT);
        }
        return seen;
    }

    void Offer(Fraction& from, const std::string& name)
    {
        Board().SendOfferNotify({.Title = name,
                                 .ApplyAction = [this, name] { Answers.push_back("yes to " + name); },
                                 .CancelAction = [this, name] { Answers.push_back("no to " + name); },
                                 .Civilization = &from});
    }

    static SideNotificationInfo SendSideNotice(const std::string& title, int order)
    {
        SideNotificationInfo info("icons/controls/Star", {}, order, true, 0.5F);
        info.TopContent.Text = title;
        Get<SideNoticesPort>().Send(info);
        return info;
    }

    /// From the top down.
    std::vector<SimpleButton*> SideNotices()
    {
        std::vector<SimpleButton*> buttons;
        for (QQuickItem* item : Driver().VisibleItems()) {
            if (item->objectName() == "sideNotice")
                buttons.push_back(static_cast<SimpleButton*>(item));
        }
        // Scene y grows downwards, so index 0 is the top notice, which is how TipAfterPressing
        // counts.
        std::ranges::sort(buttons, {}, [](const SimpleButton* button) { return Widget::CentreOf(*button).y; });
        return buttons;
    }

    /// The title of the tip once that side notice has been pressed; empty when none shows.
    std::string TipAfterPressing(int index)
    {
        Driver().Press(*SideNotices().at(static_cast<size_t>(index)));
        Driver().Wait(2 * MOMENT);
        const QQuickItem* tip = Driver().Find("tip");
        return tip ? tip->property("topText").toString().toStdString() : "";
    }

    std::vector<std::string> Answers;
};

} // namespace

TEST_F(Notices, TheyWaitTheirTurnUnlessOneIsUrgent)
{
    for (const char* text : {"first", "second", "third"})
        Board().SendNotify(text, 1, {});
    EXPECT_THAT(Watch(6), ElementsAre("first", "second", "third"));
    EXPECT_FALSE(Shows("notice"));

    for (const char* text : {"first", "second"})
        Board().SendNotify(text, 1, {});
    // Sent before Watch first looks, the urgent notice takes the place of "first" and drops the
    // waiting "second" as well.
    Board().SendThematicNotity("urgent", NoticeTheme::GLORY, 1, true);
    EXPECT_THAT(Watch(6), ElementsAre("urgent"));

    // In the pause between two notices there is nothing on screen to replace, so nothing is dropped.
    for (const char* text : {"first", "second"})
        Board().SendNotify(text, 1, {});
    // "first" is up for 1 second, so 1.3 seconds end in the pause before "second".
    EXPECT_THAT(Watch(1.3F), ElementsAre("first"));
    Board().SendThematicNotity("urgent", NoticeTheme::GLORY, 1, true);
    EXPECT_THAT(Watch(6), ElementsAre("urgent", "second"));
}

TEST_F(Notices, OneOfferIsOpenUntilItIsAnsweredOrItsMakerGoesToWar)
{
    Offer(Rival(1), "first");
    // This offer comes while "first" is open and is not queued. If it were, its own answer would
    // turn up in Answers.
    Offer(Rival(2), "dropped");
    Press("acceptOffer");
    Offer(Rival(1), "second");
    Press("declineOffer");

    Offer(Rival(1), "third");
    // This war does not involve Rival(1), who made the offer. The next one does, though as the
    // side attacked, and it runs CancelAction: "no to third" is recorded without a press.
    Get<DiplomacyManager>().DeclareAWar(Rival(2), Human());
    EXPECT_TRUE(Board().HasOffer());
    Get<DiplomacyManager>().DeclareAWar(Rival(2), Rival(1));
    Driver().Wait(MOMENT);
    EXPECT_FALSE(Shows("offer"));
    EXPECT_THAT(Answers, ElementsAre("yes to first", "no to second", "no to third"));
}

TEST_F(Notices, SideNoticesStandInOrderAndShareOneTip)
{
    SendSideNotice("wonder", 1);
    const SideNotificationInfo laterWonder = SendSideNotice("later wonder", 1);
    SendSideNotice("status", 0);

    // Order 0 stands above order 1, and equal orders keep the order of sending: status, wonder,
    // later wonder.
    EXPECT_EQ(TipAfterPressing(0), "status");
    EXPECT_EQ(TipAfterPressing(1), "wonder");
    // A second press on the same notice closes its tip.
    EXPECT_EQ(TipAfterPressing(1), "");

    EXPECT_EQ(TipAfterPressing(2), "later wonder");
    Get<SideNoticesPort>().Remove(laterWonder);
    Driver().Wait(MOMENT);
    EXPECT_FALSE(Shows("tip"));
    EXPECT_EQ(SideNotices().size(), 2U);

    EXPECT_EQ(TipAfterPressing(0), "status");
    Press("gold");
    EXPECT_FALSE(Shows("tip"));
}
