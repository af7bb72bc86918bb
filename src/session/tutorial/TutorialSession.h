#pragma once

/// The tutorial is played as a saved game. This keeps that save and the stored progress fit for each other.
class TutorialSession {
public:
    static constexpr int STAGES_COUNT = 5;

    /// Neither switched off nor completed.
    static bool IsDue();
    static bool WasPlayed();

    /// Keeps the save and the stage reached wherever that stage can be played on it. A save that serves no stage up to
    /// it is replaced with the ready-made session, which keeps the stage too if it can.
    static void Prepare();
};
