#pragma once

#include "autoplay/Chronicle.h"
#include "autoplay/Hands.h"
#include "civilisations/ai/AIType.h"
#include "session/setup/GameMode.h"
#include "session/setup/MapType.h"

#include <optional>
#include <string>

/// What the test player picks on the new-game pages.
struct GameChoices {
    FractionType Culture = FractionType::Rome;
    MapType Map = MapType::Pangea;
    GameMode Mode = GameMode::Glory;
    AIType Difficulty = AIType::Hard;
    int Players = 6;
    int Epoch = 0;
};

/// no_tutorial: the tutorial was asked for, but the menu offers none, as once it is done.
enum class Outcome { win, loss, turn_limit, refused, stuck, no_tutorial };
BOOST_DESCRIBE_ENUM(Outcome, win, loss, turn_limit, refused, stuck, no_tutorial)

/// The fields are named as the report's last line prints them.
struct PlayReport {
    Outcome outcome = Outcome::stuck;
    int turns = 0;
    int faults = 0;
    /// Real seconds from ending a turn to the next.
    float wait_s_median = 0;
    float wait_s_p95 = 0;
    /// World events met in this run: those rolled before a step, and those found in ruins.
    int events = 0;
    int ruins = 0;
    std::string state_hash;
};
BOOST_DESCRIBE_STRUCT(PlayReport, (), (outcome, turns, faults, wait_s_median, wait_s_p95, events, ruins, state_hash))

/// Plays the human's side of the real game, from the main menu on, through taps and presses alone.
class TestPlayer {
public:
    explicit TestPlayer(GameDriver& driver) : _driver(driver), _hands(driver) {}

    /// For before the game's first step.
    static void SkipTutorial();

    /// Both return once the human may act.
    void StartNewGame(const GameChoices& choices);
    /// False when there is no save, or the game turns it down.
    bool ContinueGame();

    /// Plays to the end of the game, or until that many more turns have begun. The game is left on the screen.
    PlayReport Play(std::optional<int> turns = std::nullopt);
    /// Leaves a game that is not over, keeping its save.
    void Quit();
    /// From the leaderboard of a game that is over back to the menu.
    void Leave();

    const Chronicle& GetChronicle() const { return _chronicle; }

private:
    void Choose(const QString& selector, const std::function<bool()>& isChosen);
    void WaitForMenu();
    bool WaitForGame();
    Outcome PlayTurns(std::optional<int> turns);
    void PlayStep();
    bool WaitForNextStep();

    GameDriver& _driver;
    Hands _hands;
    Chronicle _chronicle;
    std::vector<float> _waits;
};
