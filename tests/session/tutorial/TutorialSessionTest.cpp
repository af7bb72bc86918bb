#include "session/tutorial/TutorialSession.h"
#include "app/GlobalSOContainer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/records/Records.h"
#include "session/save/SaveManager.h"
#include "session/save/SessionData.h"
#include "session/setup/SettingsHub.h"
#include "session/tutorial/TutorialData.h"
#include "support/EngineTest.h"
#include "world/map/MapsContainer.h"

namespace {

class TutorialResume : public EngineTest {
protected:
    TutorialResume() { LoadSettingsHub(); }

    std::filesystem::path SaveFile() const { return DataFolder() / SaveManager::GetSaveName(); }

    /// The tutorial's own session, as a save of that turn.
    void SaveTurn(int turn) const
    {
        auto session = FromJson<SessionData>(
            Resources::Require(GlobalSOContainer::Instance().MapsContainer->TutorialMap.Self.File()));
        session.CurrentTurn = turn;
        WriteFileAtomically(SaveFile(), ToJson(session));
    }

    int SavedTurn() const { return FromJson<SessionData>(ReadFile(SaveFile()).value()).CurrentTurn; }
};

TEST_F(TutorialResume, ResumesTheFurthestStageUpToTheOneReachedThatTheSaveServes)
{
    constexpr int UNREADABLE = -1;
    const struct {
        int reached, savedTurn, resumed, turnAfter;
    } cases[] = {
        {0, 0, 0, 0},          // a quit in the first stage
        {2, 2, 2, 2},          // a quit within the capture's turn
        {3, 2, 3, 2},          // a quit as the capture's turn ended, before the next was saved
        {4, 2, 4, 2},          // the same, once the rival has been met
        {4, 9, 4, 9},          // free play
        {2, 1, 1, 1},          // the march's turn ended unsaved, so the march is made again
        {1, 0, 0, 0},          // and the same with the hire
        {1, 2, 0, 0},          // a save from beyond the stage
        {3, UNREADABLE, 3, 0}, // the ready-made session serves the later stages
        {2, UNREADABLE, 0, 0}, // but none of the scripted ones after the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedTurn == UNREADABLE
                         ? fmt::format("Stage {} on an unreadable save", c.reached)
                         : fmt::format("Stage {} on the save of turn {}", c.reached, c.savedTurn));
        TutorialData{.GameIsInitialized = true, .StagesCompleted = c.reached}.Save();
        if (c.savedTurn == UNREADABLE)
            WriteFileAtomically(SaveFile(), "{");
        else
            SaveTurn(c.savedTurn);

        TutorialSession::Prepare();
        EXPECT_EQ(TutorialData::LoadData().StagesCompleted, c.resumed);
        EXPECT_EQ(SavedTurn(), c.turnAfter);
    }
}

} // namespace
