/*
 * Checks what player statistics and a trophy road keep between launches and how points turn into
 * levels. Both fixtures restart the game and load the saved record anew; a damaged or impossible
 * record is replaced by a new one. The road reads its level thresholds from a curve in a config it
 * points to, so that config must outlive it.
 */
#include "framework/storage/Persistence.h"
#include "metakit/KitTest.h"
#include "metakit/progress/Stats.h"
#include "metakit/progress/TrophyRoad.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr WallTime NOON = std::chrono::sys_days{std::chrono::year{2030} / 5 / 1} + 12h;

class PlayerStats : public KitTest {
protected:
    Stats& Launch()
    {
        Restart();
        Time::SetWall(NOON);
        auto& stats = Make<Stats>();
        stats.BeginPlay("Stats");
        return stats;
    }
};

class Road : public KitTest {
protected:
    std::unique_ptr<TrophyRoad> Launch()
    {
        Restart();
        return TrophyRoadStatics::Load(&Sample<TrophyRoadConfig>("TrophyRoad"));
    }
};

} // namespace

TEST_F(PlayerStats, WhatWasSavedSurvivesARestart)
{
    Stats& before = Launch();
    before.data->DeltaStat("wins", 2.5F);
    before.Set_STRING("name", "Ада");
    // Dates are kept to the whole second: the 700 ms are cut, and the setter returns the stored
    // value.
    EXPECT_EQ(before.Set_DT("seen", NOON + 90s + 700ms), NOON + 90s);
    before.Save();
    // Copied before the next setter, so the comparison after the restart also proves that the
    // unsaved stat is gone.
    const StatsData saved = *before.data;
    before.Set_INT("unsaved", 3);

    const Stats& after = Launch();
    EXPECT_EQ(after.data, saved);
    EXPECT_EQ(after.Get_INT("wins"), 2);
    EXPECT_EQ(after.Get_DT("DateTime_Created"), NOON);
    EXPECT_EQ(after.Get_DT("name"), ZERO_DATE);

    Damage("Stats");
    const Stats& fresh = Launch();
    EXPECT_EQ(fresh.Get_INT("wins"), 0);
    EXPECT_EQ(fresh.Get_INT("Placeholder"), 123);
}

// Before BeginPlay there is no record, so a setter stores nothing and returns 0; an empty id fares
// the same. Starting without a key saves under the default one.
TEST_F(PlayerStats, NothingIsKeptWithoutARecordOrAnId)
{
    auto& stats = Make<Stats>();
    EXPECT_EQ(stats.Set_INT("wins", 3), 0);
    stats.BeginPlay(std::nullopt);
    EXPECT_EQ(stats.Set_INT("", 3), 0);
    EXPECT_EQ(stats.Set_INT("wins", 3), 3);
    stats.Save();
    EXPECT_EQ(Stats::Load("DefaultStatsSaveKey").GetFloat("wins"), 3);
}

// The sample curve asks for 100 * n * n points: 450 lies between 400 and 900, which is level 2.
// Dropping to 0 points keeps the level and its bounds, so the normalised progress is (0 - 400) /
// 500 = -0.8.
TEST_F(Road, PointsBringLevelsThatAreNeverLost)
{
    const auto road = Launch();
    std::vector<int> gains;
    road->e_onTrophyRoadProgress.Subscribe(
        *this, [&](int, int gain, RoadProgress, const std::vector<int>&) { gains.push_back(gain); });
    EXPECT_EQ(road->UpdateProgress(450), 2);
    road->UpdateProgress(10);
    road->SetProgress(0);

    EXPECT_THAT(gains, ElementsAre(2, 0, 0));
    EXPECT_EQ(*road, (TrophyRoadState{2, {400, 0, 900}, {1, 2}}));
    EXPECT_FLOAT_EQ(TrophyRoadStatics::NormalizedProgress(road->currentProgress), -0.8F);

    // Changes the config the live road is using. 1000 points would now reach only level 1, and the
    // gain must be 0, not negative.
    Sample<TrophyRoadConfig>("TrophyRoad").requirements.a = 1000;
    EXPECT_EQ(road->SetProgress(1000), 0) << "a steeper curve takes no level back";
}

TEST_F(Road, ARewardIsClaimedOnceAlsoAcrossARestart)
{
    auto road = Launch();
    road->SetProgress(900);
    EXPECT_EQ(road->ClaimReward(1), Coins(100));

    road = Launch();
    EXPECT_EQ(*road, (TrophyRoadState{3, {900, 900, 1600}, {2, 3}}));
    EXPECT_THAT(road->GetUnclaimedRewards(), ElementsAre(Gems(5), Item{}));
    // Level 0 has no reward, 1 is already claimed, 3 is reached but its reward is empty, and 4 is
    // not reached.
    for (const int level : {0, 1, 3, 4})
        EXPECT_FALSE(road->ClaimReward(level)) << level;
}

TEST_F(Road, ADamagedOrImpossibleRecordGivesANewRoad)
{
    const TrophyRoadState fresh{0, {0, 0, 100}};
    Launch()->SetProgress(450);
    Damage("Road");
    EXPECT_EQ(*Launch(), fresh);
    // This record decrypts correctly but holds a level of -1, so its content has to be checked as
    // well.
    Persistence::SaveEncrypted("Road", TrophyRoadState{-1, {0, 450, 100}});
    EXPECT_EQ(*Launch(), fresh);
}

// A straight curve of 50 per level puts 175 at level 3, since 200 is not reached. A flat one
// counts a level per point. The falling parabola gives 40 - 4 = 36 at level 2, and its summit is
// 100.
TEST_F(Road, OtherCurvesGiveTheirLevels)
{
    const struct {
        QuadraticFunction curve;
        int points, level;
    } cases[] = {
        {{0, 50, 0}, 175, 3},
        {{0, 0, 0}, 7, 7},
        {{-1, 20, 0}, 36, 2},
        {{-1, 20, 0}, 500, 0}, // beyond the curve's summit
    };
    for (const auto& c : cases) {
        const TrophyRoadConfig config{"Other", {}, c.curve};
        EXPECT_EQ(TrophyRoadStatics::New(&config)->SetProgress(c.points), c.level);
    }
}
