/*
 * Drives AdsManager, IntersCounter_Hex and GameInstance against an ad service that acts only when
 * a test raises one of its events. The manager's calls end up in the service's Stock, Shown and
 * Loads, results come back through Listener into Answers, and Breaks counts the calls for an
 * interstitial break. A test that needs ads starts with Connect, and an ad it shows stays open
 * until the test raises Closed.
 */
#include "app/Constants.h"
#include "app/GameInstance.h"
#include "app/IntersCounter_Hex.h"
#include "app/TutorialStatus.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "framework/text/Locale.h"
#include "support/EngineTest.h"

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;
using Result = AdsManager::EResultCode;
namespace Scene = Tavrin::Constants::Scene;

namespace {

constexpr int COOLDOWN = 10;

/// Does nothing until the test tells it to.
class ScriptedAds final : public AdService {
public:
    std::set<EAdType> Stock{EAdType::INTER, EAdType::REWARDED};
    std::vector<std::string> Shown;
    int Loads = 0;
    bool HasBanner = false;

    void Initialize(const std::string&) override {}
    void Load(EAdType, const std::string&) override { ++Loads; }
    // Showing an ad does not use up the stock; a test changes it by hand to make one kind
    // unavailable.
    bool IsReady(EAdType type) const override { return Stock.contains(type); }
    void Show(EAdType, const std::string& placement) override { Shown.push_back(placement); }
    void CreateBanner(const std::string&, Color) override {}
    void ShowBanner(BannerPosition) override { HasBanner = true; }
    void HideBanner() override { HasBanner = false; }
    bool RequiresConsent() const override { return false; }
    void ShowConsentForm(std::function<void(std::optional<AdError>)>) override {}
};

class Ads : public EngineTest {
protected:
    Ads()
    {
        // Settings and service are in place before the manager is created below.
        Assets::Load<AdsManagerSettings>(AdsManagerSettings::NAME) = {true, COOLDOWN, true, true};
        Container::BindDevice<AdService>(Service);
        Scenes::Register(Scene::Lobby, [](SceneObject&) {});
        Scenes::Register(Scene::Gameplay, [](SceneObject&) {});

        SceneObject& ads = SceneObject::Create("Ads");
        ads.Add<AdsManager>();
        ads.Add<IntersCounter_Hex>().e_onInterstitialCooldownElapsed.Subscribe(*this, [this] { ++Breaks; });
        SceneObject& root = SceneObject::Create("Root");
        root.Add<GameInstance>(&root.Add<Locale>(), nullptr);
    }

    void Connect()
    {
        // The frames that follow give the manager time to act on the event.
        Service.Initialized.Raise();
        Step(5);
    }

    AdsManager::Callback Listener()
    {
        return [this](bool isWatched) { Answers.push_back(isWatched); };
    }

    ScriptedAds Service;
    std::vector<bool> Answers;
    int Breaks = 0;
};

TEST_F(Ads, ASilentServiceHoldsTheMenuBackForFiveSecondsAndMayStillJoinLater)
{
    Wait(4.9F);
    EXPECT_NE(Scenes::ActiveName(), Scene::Lobby);
    // 4.9 and 0.3 make 5.2 seconds, just past the limit of five.
    Wait(0.3F);
    EXPECT_EQ(Scenes::ActiveName(), Scene::Lobby);

    Scenes::Load(Scene::Gameplay);
    AdsManager::ToggleBanner(true);
    Wait(2 * COOLDOWN);
    EXPECT_EQ(Breaks, 0);
    // The banner was asked for while there was no service, so the request has to be remembered
    // until now. The cooldown has also long run out, which is why one more second is enough for a
    // break.
    Connect();
    Wait(1);
    EXPECT_TRUE(Service.HasBanner);
    EXPECT_EQ(Breaks, 1);
}

TEST_F(Ads, OnlyASubstituteInterstitialIgnoresTheCooldown)
{
    Connect();
    ASSERT_EQ(AdsManager::ShowInter("first"), Result::OK);
    Service.Closed.Raise(EAdType::INTER);
    Wait(COOLDOWN - 1);
    EXPECT_EQ(AdsManager::ShowInter("early"), Result::ON_COOLDOWN);

    Service.Stock = {EAdType::INTER};
    // No rewarded ad is in stock, so an interstitial stands in although only 9 of the 10 seconds
    // have passed. Closing it counts as watched, without a RewardEarned. The placement's ending
    // tells which kind stood in: _i for an interstitial, _r for a rewarded ad.
    EXPECT_TRUE(GameInstance::ShowRewardedWithSubstitution(*this, Listener(), "fire"));
    Service.Closed.Raise(EAdType::INTER);
    EXPECT_THAT(Answers, ElementsAre(true));

    Wait(COOLDOWN + 0.1F);
    Service.Stock = {EAdType::REWARDED};
    EXPECT_TRUE(AdsManager::ShowInterWithSubstitution(this, Listener(), "late"));
    EXPECT_THAT(Service.Shown, ElementsAre("first", "fire_i", "late_r"));
}

TEST_F(Ads, ARewardGoesOnlyToALivingOwnerAndDoesNotCarryOver)
{
    Connect();
    SceneObject& owner = SceneObject::Create("Owner");
    AdsManager::ShowRewarded(&owner, Listener(), "lost");
    owner.DestroyImmediate();
    // The reward arrives after its owner is gone, so nobody is told. It must not be credited to
    // the next ad either, which is closed unrewarded below and has to answer false.
    Service.RewardEarned.Raise();
    Service.Closed.Raise(EAdType::REWARDED);
    EXPECT_THAT(Answers, IsEmpty());

    AdsManager::ShowRewarded(
        this,
        [this](bool isWatched) {
            Answers.push_back(isWatched);
            // The next ad is shown from inside the callback of the last, so the manager must be
            // done with the old ad before it calls back; otherwise the new listener would be lost.
            AdsManager::ShowRewarded(this, Listener(), "next");
        },
        "skipped");
    Service.Closed.Raise(EAdType::REWARDED);
    Service.RewardEarned.Raise();
    Service.Closed.Raise(EAdType::REWARDED);
    EXPECT_THAT(Answers, ElementsAre(false, true));
}

TEST_F(Ads, NoAdIsShownOverAnotherAndNoBreakIsCalledMeanwhile)
{
    Connect();
    ASSERT_EQ(AdsManager::ShowRewarded(this, Listener(), "fire"), Result::OK);
    Scenes::Load(Scene::Gameplay);
    Wait(COOLDOWN + 2);
    EXPECT_EQ(Breaks, 0);
    // An interstitial is in stock, but none counts as loaded while another ad is open. The refused
    // calls below do not run their callbacks either: Answers ends with the one true from the first
    // ad.
    EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::INTER));
    EXPECT_EQ(AdsManager::ShowInter(
                  this, [this](bool) { Answers.push_back(false); }, "break"),
              Result::ERROR);
    EXPECT_FALSE(GameInstance::ShowRewardedWithSubstitution(*this, Listener(), "plague"));

    Service.RewardEarned.Raise();
    Service.Closed.Raise(EAdType::REWARDED);
    EXPECT_THAT(Answers, ElementsAre(true));
    EXPECT_THAT(Service.Shown, ElementsAre("fire"));
}

TEST_F(Ads, AFailedLoadIsTriedAgainAfterThreeSeconds)
{
    Connect();
    // Loads made while connecting are not part of the count.
    Service.Loads = 0;
    Service.LoadFailed.Raise(EAdType::REWARDED);
    Wait(2.9F);
    EXPECT_EQ(Service.Loads, 0);
    Wait(0.2F);
    EXPECT_EQ(Service.Loads, 1);
}

TEST_F(Ads, ABreakWaitsOutTheMenuTheLoadingScreenTheTutorialAndTheLastAd)
{
    Connect();
    Wait(COOLDOWN + 2);
    Scenes::Load(Scene::Gameplay);
    GameInstance::SetIsLoading(true);
    Wait(2);
    GameInstance::SetAfterLoading();
    TutorialStatus::SetInProcess(true);
    Wait(2);
    EXPECT_EQ(Breaks, 0);
    TutorialStatus::SetInProcess(false);
    // The cooldown ran out long ago, so the break comes within about a second once the last
    // obstacle is gone.
    Wait(1.1F);
    EXPECT_EQ(Breaks, 1);

    AdsManager::ShowRewarded(this, Listener(), "plague");
    Service.Closed.Raise(EAdType::REWARDED);
    // Closing the rewarded ad starts the ten seconds anew: no break at 9.5, one by 11.5.
    Wait(COOLDOWN - 0.5F);
    EXPECT_EQ(Breaks, 1);
    Wait(2);
    EXPECT_EQ(Breaks, 2);
}

} // namespace
