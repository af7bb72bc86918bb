#pragma once

#include "harness/GameDriver.h"

/// Goes through the tutorial knowing nothing of the game: it reads the adviser's lines and taps where the hand points.
/// It throws when it is left without guidance, or is led in circles.
class Pupil {
public:
    explicit Pupil(GameDriver& driver) : _driver(driver) {}

    /// From the menu.
    void PressPlay();

    /// Waits for the next line or pointer. False once the player is left to play alone.
    bool WaitForLesson();
    void Tap();

    void FollowToTheEnd();

private:
    bool IsAskedToTap();

    GameDriver& _driver;
    int _taps = 0;
};
