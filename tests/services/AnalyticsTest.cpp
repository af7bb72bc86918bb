#include "services/analytics/AnalyticsManager.h"
#include "session/analytics/AnalyticsEventTool.h"
#include "session/setup/SessionSettingsContainer.h"
#include "support/EngineTest.h"
#include "support/RecordedAnalytics.h"

namespace {

class Analytics : public EngineTest, public RecordedAnalytics {};

TEST_F(Analytics, AGameIsReportedWithItsChoicesAndItsNumberOnThisInstall)
{
    SessionSettingsContainer choices;
    AnalyticsEventTool::SendNewGameEvent(choices);
    Restart();
    // The first game was sent before this service was bound, so it leaves no event here, but it
    // was counted: the next is number 2. Choices left alone are reported as random, and the end
    // events carry the 3 passed in, except for the game's number.
    Container::Bind<AnalyticsService>(*this);
    SceneObject::Create("Analytics").Add<AnalyticsManager>().Initialize();

    choices.SetMapType(MapType::InlandSea);
    AnalyticsEventTool::SendNewGameEvent(choices);
    choices.SetGameMode(GameMode::Glory);
    choices.SetDifficulty(AIType::Hard);
    AnalyticsEventTool::SendGameEndEvent(choices, 3);

    EXPECT_THAT(Events, testing::ElementsAre("game_start fraction_random=1", "game_start map_inlandsea=1",
                                             "game_start game_mode_random=1", "game_start game_number=2",
                                             "game_end game_mode_glory=3", "game_end difficulty_hard=3",
                                             "game_end game_number=2"));
}

} // namespace
