#pragma once

/// The tutorial is played as a saved game. This keeps that save and the stored progress fit for each other.
class TutorialSession {
public:
    static constexpr int STAGES_COUNT = 5;

    /// Neither switched off nor completed.
    static bool IsDue();
    static bool WasPlayed();

    /// For a tutorial that is due. Keeps the save and the stage reached wherever that stage can be played on it. A
    /// tutorial save that serves no stage up to it, or one that cannot be read (kept aside), is replaced with the
    /// ready-made session, which keeps the stage too if it can. A game of another map is never replaced: it shows that
    /// the player has played before, and the tutorial is stored as completed. False then, as the tutorial is no longer
    /// due.
    static bool Prepare();
};
