#pragma once

#include <string>

/// What the interface does at the turning points of a session.
class SessionScreensPort {
public:
    virtual ~SessionScreensPort() = default;

    /// The session cannot be built: tell the player and go back to the menu.
    virtual void ReportFailedLoad() = 0;
    /// The players exist and the human's first step is open, so the buttons can start to follow the game.
    virtual void InitializeControls() = 0;
    virtual void StartTutorial() = 0;

    virtual void SetTurnLabel(std::string text) = 0;
    /// The human tried to end a step without the gold for the army's upkeep. Either answer ends the step.
    virtual void ShowMaintenanceWarning() = 0;

    /// The board opens after `delay` seconds of game time.
    virtual void ShowLeaderboard(float delay) = 0;
    virtual void HideGameplayInterface() = 0;
};
