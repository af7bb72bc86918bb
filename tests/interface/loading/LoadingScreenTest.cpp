/*
 * Starts a saved game at a fixed frame length and samples the loading bar once a step until its
 * screen is gone. The samples then show whether the bar ever fell back, where it began and ended,
 * and how long its last fifth took.
 */
#include "engine/core/Time.h"
#include "support/GameplayTest.h"

namespace {

constexpr const char* FIELDS = R"(
    m  m        m  m  m  m  m         m  m  m  m  m
    m  m@:home  m  m  m  m  m@:rival  m  m  m  m  m
    m  m        m  m  m  m  m         m  m  m  m  m
    m  m        m  m  m  m  m         m  m  m  m  m
)";

struct Sample {
    double Seconds;
    float Progress;
};

class LoadingScreenTest : public GameplayTest {};

TEST_F(LoadingScreenTest, TheBarOnlyFillsAndTakesItsTimeOverTheLastFifth)
{
    Launch(Options).FrameSeconds = 1.0F / 30;
    Settings().TutorialSettings->SkipTutorial = true;
    SaveDrawnGame(FIELDS, {});
    WaitUntil([this] { return Shows("continue"); });
    Driver().Press("continue");

    std::vector<Sample> samples;
    // Find gives null once the screen is gone, which ends the loop; the limit of 2000 samples
    // stops a load that hangs.
    while (const QQuickItem* screen = Driver().Find("loadingScreen")) {
        samples.push_back({Time::Now(), screen->property("progress").toFloat()});
        Driver().Step();
        ASSERT_LT(samples.size(), 2000U) << "the loading screen never went away";
    }

    ASSERT_FALSE(samples.empty());
    EXPECT_TRUE(std::ranges::is_sorted(samples, {}, &Sample::Progress));
    EXPECT_EQ(samples.front().Progress, 0);
    EXPECT_EQ(samples.back().Progress, 1);
    EXPECT_TRUE(std::ranges::any_of(samples, [](const Sample& one) {
        return one.Progress > 0.5F && one.Progress < 0.8F;
    })) << "the map's part of the bar is followed as it loads";

    const auto reached = [&samples](float progress) {
        return std::ranges::find_if(samples, [progress](const Sample& one) { return one.Progress >= progress; })
            ->Seconds;
    };
    // Each end is known only to the frame, hence two frames of tolerance: at 1/30 of a second,
    // about 0.07 seconds around 1.5.
    EXPECT_NEAR(reached(1) - reached(0.8F), 1.5, 2 * Driver().FrameSeconds);
    EXPECT_TRUE(SessionInstall::SessionIsInitialized());
}

} // namespace
