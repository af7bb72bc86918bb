#pragma once

#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "support/RecordingScreens.h"

/// The real rules without a screen. The settings are loaded, and may be changed, before a game is started.
class TestGame : public EngineTest, public Scenario {
protected:
    TestGame();

    /// Starts on a drawing (see docs/maps.md) with no units, and returns once the human may act.
    void Start(std::string_view drawing, const DrawnGame& game = {});
    /// Starts a new game on a shipped map, as Choices() say.
    void StartNewGame();
    /// Leaves the game and continues the save, keeping changed settings. The result is the session as it was restored,
    /// before its first step; nothing when the save was refused.
    std::optional<SessionData> Continue();

    /// Steps until the condition holds. Throws when it has not within the time.
    void WaitUntil(const std::function<bool()>& condition, float realSeconds = 120);
    /// Until no unit walks or fights.
    void Settle();
    /// Ends the human's step and waits for the next or for the end of the game. Events are turned down.
    void PlayRound(int rounds = 1);

    /// Presses and releases where the hex, the unit or the point is on the screen.
    void Tap(const std::string& mark);
    void Tap(const Unit& unit);
    void TapAt(Vec3 point);

    /// Those of the scene that is open.
    std::optional<RecordingScreens> Screens;

private:
    std::optional<SessionData> OpenScene(bool fromSave);
    void DeclineEvent();
};
