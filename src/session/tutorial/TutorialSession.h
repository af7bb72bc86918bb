#pragma once

/// The tutorial is played as a saved game. This keeps that save and the stored progress fit for each other.
class TutorialSession {
public:
    static constexpr int STAGES_COUNT = 5;

    /// Neither switched off nor completed.
    static bool IsDue();
    static bool WasPlayed();

    /// Starts over from the ready-made session unless the stage that is due can be played on the save.
    static void Prepare();
};
