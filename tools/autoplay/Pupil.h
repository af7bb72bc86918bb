#pragma once

#include "harness/GameDriver.h"

/// Goes through the tutorial knowing nothing of the game: it reads the adviser's lines and taps where the hand points.
/// It throws when it is left without guidance, or is led in circles.
class Pupil {
public:
    explicit Pupil(GameDriver& driver) : _driver(driver) {}

    /// Waits for the menu. False when it offers no tutorial to play: it is done, or switched off.
    bool FindsTutorialDue();
    /// From the menu.
    void PressPlay();

    /// Waits for the next line or pointer. False once the player is left to play alone.
    bool WaitForLesson();
    /// Taps where it is asked to, and gives the game time to react.
    void Tap();
    /// The same, but the wait ends as soon as the tap has begun a stage. The game may then not yet have saved the turn
    /// that follows, which makes it the hardest moment for a quit.
    void HurriedTap();

    void FollowToTheEnd();
    /// Until that stage begins, and not a frame longer.
    void FollowToStage(int stage);

private:
    bool IsAskedToTap();
    void Touch();

    GameDriver& _driver;
    int _taps = 0;
};
