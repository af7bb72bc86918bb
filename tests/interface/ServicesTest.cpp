/*
 * Runs the app's services through its screens: rewarded ads, consent, reminders, the event log,
 * the rating request and the ad breaks during a game. Services starts from the main menu, and
 * AdBreak plays on a small map with two cities. Both change shared settings or service state
 * first, then let the driver pass time and look for the resulting panels. Rewards and refusals
 * come back later through callbacks, into Answers. Hours are skipped by moving the wall clock,
 * while shorter waits run frame by frame.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/records/Records.h"
#include "framework/text/Locale.h"
#include "interface/maintenance/MaintenanceRewardPanel.h"
#include "platform/services/HouseAdService.h"
#include "platform/services/LocalEventLog.h"
#include "platform/services/LocalNotificationService.h"
#include "ports/NoticesPort.h"
#include "services/review/RateUsController.h"
#include "services/review/RateUsSettings.h"
#include "session/events/EventManager.h"
#include "session/events/NegativeEvents.h"
#include "support/GameplayTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Services : public InterfaceTest {
protected:
    void OpenMenu(
        const std::function<void()>& prepare = [] {}, const std::string& language = "en")
    {
        Launch({.Engine{.Seed = 1}, .Language = language}).FrameSeconds = 0.1F;
        // Runs after the launch but before the menu is awaited, so that changed settings are in
        // place while the services start.
        prepare();
        ASSERT_TRUE(Driver().WaitUntil([this] { return Driver().Find("play") != nullptr; }));
        Driver().Wait(1);
    }

    bool AskForReward()
    {
        // The return value tells whether an ad could be offered at all. Whether it was watched
        // arrives later, through the callback.
        return GameInstance::ShowRewardedWithSubstitution(
            *this, [this](bool isWatched) { Answers.push_back(isWatched); }, "test");
    }

    void WatchAd()
    {
        // The length comes from the settings, so the wait ends when the reward is due.
        Driver().Wait(static_cast<float>(HouseAds().RewardedSeconds));
        Driver().Press("adContinue");
    }

    bool AsksForRating()
    {
        Driver().Wait(1);
        Container::Resolve<RateUsController>().ShowRateUs();
        Driver().Wait(1);
        return Driver().Find("rateUs") != nullptr;
    }

    std::vector<ScheduledNotification> Reminders() const
    {
        // Reads what the service has written to disk. The file has to exist even when nothing is
        // scheduled, since value() throws without it.
        return FromJson<std::vector<ScheduledNotification>>(
            ReadFile(DataFolder() / LocalNotificationService::FILE_NAME).value());
    }

    // Hands out the loaded settings by reference, so a test's change reaches the ad service as
    // well.
    static HouseAdSettings& HouseAds() { return Assets::Load<HouseAdSettings>(HouseAdSettings::NAME); }

    std::vector<bool> Answers;
};

TEST_F(Services, ARewardedAdPaysOnlyWhenWatchedToItsEnd)
{
    OpenMenu();
    ASSERT_TRUE(AskForReward());
    EXPECT_FALSE(AdsManager::CanShowInterstitial()) << "A break would take this ad's answer away";
    Driver().Press("adSkip");
    Driver().Wait(1);
    ASSERT_TRUE(AskForReward());
    WatchAd();
    // Skipping answers false and watching answers true, one answer for each ad asked for.
    EXPECT_THAT(Answers, ElementsAre(false, true));
}

TEST_F(Services, AnAdThatFailsIsTriedAgainOnlyWhereThatCanHelp)
{
    OpenMenu();
    Container::Resolve<HouseAdService>().FailNextShow(AdError::NO_SCREEN);
    // With NO_SCREEN another try is of no use, so the refusal is passed on at once.
    AskForReward();
    Driver().Wait(1);
    EXPECT_THAT(Answers, ElementsAre(false));

    Container::Resolve<HouseAdService>().FailNextShow(-1);
    AskForReward();
    WatchAd();
    // The failure with -1 adds no answer of its own: the ad is tried again, and the watched second
    // try gives the true.
    EXPECT_THAT(Answers, ElementsAre(false, true));
}

TEST_F(Services, WithoutAnAdThePlayerIsToldSo)
{
    // Either there are no ads to choose from, or the answer takes 600 seconds, far longer than a
    // player would wait. Both must end in the same message.
    const std::function<void()> troubles[] = {[] { HouseAds().Ads.clear(); }, [] { HouseAds().AnswerSeconds = 600; }};
    for (const auto& trouble : troubles) {
        OpenMenu(trouble);
        EXPECT_FALSE(AskForReward());
        Driver().Wait(0.5F);
        const auto* message = qobject_cast<Label*>(Driver().Find("popupMessage"));
        ASSERT_TRUE(message);
        EXPECT_EQ(message->Text(), Locale::GetText("SID_NO_ADS_AVAILABLE"));
        Driver().Wait(2);
        EXPECT_FALSE(Driver().Find("popupMessage"));
    }
}

TEST_F(Services, ConsentIsOfferedWhereRequiredAndHeeded)
{
    // The region in the language code decides: no privacy button for en_US, one for en_IE.
    OpenMenu([] {}, "en_US");
    Driver().Press("settings");
    Driver().Wait(1);
    EXPECT_FALSE(Driver().Find("privacy"));

    OpenMenu([] {}, "en_IE");
    Driver().Press("settings");
    for (const bool allows : {true, false}) {
        Driver().Press("privacy");
        Driver().Press(allows ? "consentAllow" : "consentRefuse");
        AskForReward();
        WatchAd();
        // Consent comes first, so NextAd is already stored when it is refused. The second pass
        // therefore also shows that a refusal removes what was kept.
        EXPECT_EQ(Preferences::HasKey("NextAd"), allows);
    }
}

TEST_F(Services, RemindersWaitOnlyWhileThePlayerIsAway)
{
    OpenMenu();
    // Losing focus writes the reminders, and getting it back clears them.
    Application::Get().SetFocus(false);
    EXPECT_EQ(Reminders().size(), 5U);
    Application::Get().SetFocus(true);
    EXPECT_THAT(Reminders(), testing::IsEmpty());

    int delivered = 0;
    NotificationService& service = Container::Resolve<NotificationService>();
    service.Received.Subscribe(*this, [&delivered] { ++delivered; });
    service.Schedule({.Title = "Soon"}, LocalNow() + 1h);
    service.Schedule({.Title = "Later"}, LocalNow() + 3h);
    // Two hours on, the notice due after 1 hour is delivered and leaves the file, while the one
    // due after 3 hours stays.
    Time::SetWall(Time::Wall() + 2h);
    Driver().Wait(3);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(Reminders().at(0).Notification.Title, "Later");
}

TEST_F(Services, TheEventLogStaysSmall)
{
    OpenMenu();
    EXPECT_THAT(ReadFile(DataFolder() / LocalEventLog::FILE_NAME).value(), HasSubstr("app_activated"));
    // Fifty names of a tenth of FULL_SIZE make at least five times FULL_SIZE, so the log has to
    // change files several times and drop its oldest part. The allowance of two names covers the
    // entry that crosses the limit.
    const std::string name(LocalEventLog::FULL_SIZE / 10, 'e');
    for (int count = 0; count < 50; ++count)
        Container::Resolve<AnalyticsService>().Report(name, {});
    for (const char* file : {LocalEventLog::FILE_NAME, LocalEventLog::OLDER_FILE_NAME})
        EXPECT_LT(std::filesystem::file_size(DataFolder() / file), LocalEventLog::FULL_SIZE + 2 * name.size());
}

TEST_F(Services, TheRatingIsAskedForAgainThreeDaysAfterANoAndNeverAfterAYes)
{
    std::string opened;
    OpenMenu([] { Assets::Load<RateUsSettings>(RateUsSettings::NAME).URL = "https://example.org/crowns"; });
    // Clears the earlier subscribers, so the address is caught here and not opened in a browser.
    Application::Get().UrlRequested = {};
    Application::Get().UrlRequested.Subscribe(*this, [&opened](const std::string& url) { opened = url; });

    ASSERT_TRUE(AsksForRating());
    Driver().Press("rateClose");
    // 71 hours and the 1 hour below make the three days: one hour short must stay silent, and the
    // full 72 must ask.
    Time::SetWall(Time::Wall() + 71h);
    EXPECT_FALSE(AsksForRating());
    Time::SetWall(Time::Wall() + 1h);
    ASSERT_TRUE(AsksForRating());
    Driver().Press("rateYes");
    Time::SetWall(Time::Wall() + 1000h);
    EXPECT_FALSE(AsksForRating());
    EXPECT_EQ(opened, "https://example.org/crowns");
}

TEST_F(Services, NobodyIsAskedForARatingThatNoWebPageCouldTake)
{
    for (const char* page : {"", "file://host/bin/sh", "crowns", "https://"}) {
        SCOPED_TRACE(page);
        OpenMenu([page] { Assets::Load<RateUsSettings>(RateUsSettings::NAME).URL = page; });
        EXPECT_FALSE(AsksForRating());
        // Not asking must not be stored as an answer.
        EXPECT_EQ(Container::Resolve<RateUsController>().GetRateUsResult(), RateUsController::NEVER_ANSWERED);
    }
}

class AdBreak : public GameplayTest {
protected:
    void SetUp() override
    {
        Start(R"(
m  m        m  m  m  m  m  m         m
  m  m@:home  m  m  m  m  m  m@:rival  m
m  m        m  m  m  m  m  m         m
)");
        // Longer frames get through the cooldown in fewer steps.
        Driver().FrameSeconds = 0.25F;
        Cooldown = static_cast<float>(AdsManager::GetCooldownBetweenInters());
    }

    bool ComesWithin(float seconds)
    {
        // Stops as soon as the break shows. A false result has used up all of the given seconds,
        // which later calls build on.
        return Driver().WaitUntil([this] { return Shows("adBreak"); }, seconds);
    }

    float Cooldown = 0;
};

TEST_F(AdBreak, ComesAfterTheCooldownAndPaysFiveGold)
{
    const float gold = Gold();
    EXPECT_TRUE(Shows("adBanner"));
    // Together with the next line this brackets the start: not before Cooldown - 10 seconds, but
    // by Cooldown + 10.
    EXPECT_FALSE(ComesWithin(Cooldown - 10));
    ASSERT_TRUE(ComesWithin(20));
    WaitUntil([this] { return Shows("adContinue"); });
    Press("adContinue");
    EXPECT_TRUE(Shows("adBreakThanks"));
    Driver().Wait(5);
    EXPECT_EQ(Gold(), gold + 5);
    EXPECT_FALSE(Shows("adBreakThanks"));
}

TEST_F(AdBreak, WithoutItsAdItClosesAndComesAgain)
{
    const float gold = Gold();
    ASSERT_TRUE(ComesWithin(Cooldown + 10));
    // Restarting the cooldown during the announcement leaves the break without an ad when its turn
    // comes. It must close unpaid and return after a full cooldown.
    AdsManager::RestartInterstitialCooldown();
    Driver().Wait(4);
    EXPECT_FALSE(Shows("adBreak") || Shows("adCard"));
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(ComesWithin(Cooldown + 10));
}

TEST_F(AdBreak, WaitsWhileACardOrADialogAwaitsTheAnswerAndComesOnceItIsGiven)
{
    const struct {
        const char* Question;
        std::function<void()> Ask;
        QString Answer;
    } cases[] = {
        {"an event",
         [] {
             Get<EventManager>().AddRequiredEvent(Assets::Load<RiotEvent>("events/Riot"));
             Turns().Move();
         },
         "eventDecline"},
        {"an offer",
         [] {
             Get<NoticesPort>().SendOfferNotify({"Peace", "Peace?", true, {}, {}, &Rival()});
         },
         "declineOffer"},
        {"the upkeep warning", [] { Get<MaintenanceRewardPanel>().Show(); }, "upkeepDecline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Question);
        // The first case uses the game that the fixture has already started. Comparing addresses
        // works because c is a reference into cases.
        if (&c != &cases[0])
            SetUp(); // a fresh game
        c.Ask();
        WaitUntil([&] { return Shows(c.Answer); });
        // The cooldown runs out while the question is open, so once it is answered the break comes
        // within 10 seconds and not after another cooldown.
        EXPECT_FALSE(ComesWithin(Cooldown + 20));
        Press(c.Answer);
        EXPECT_FALSE(Shows(c.Answer));
        EXPECT_TRUE(ComesWithin(10));
    }
}

TEST_F(AdBreak, AnOfferMadeWhileTheBreakIsAnnouncedIsAnsweredBeforeTheAd)
{
    ASSERT_TRUE(ComesWithin(Cooldown + 10));
    Get<NoticesPort>().SendOfferNotify({"Peace", "Peace?", true, {}, {}, &Rival()});
    // The break is announced already, but its ad must hold back for as long as the offer is open.
    EXPECT_FALSE(Driver().WaitUntil([this] { return Shows("adCard"); }, 20));
    EXPECT_TRUE(Shows("declineOffer"));
    Press("declineOffer");
    EXPECT_TRUE(Driver().WaitUntil([this] { return Shows("adCard"); }, 10));
}

} // namespace
