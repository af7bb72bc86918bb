#pragma once

#include "autoplay/Referee.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/maths/Maths.h"

#include <cstdint>
#include <memory>
#include <optional>

class GameDriver;
class QQuickItem;
class StepByStepManager;

/// Taps, drags, pinches and resizes at random, at any moment and on whatever is on the screen.
/// It favours real buttons, units and cities, so that it also gets through menus, turns and the tutorial.
class Monkey {
public:
    /// It ends a turn every fifty inputs or so. After this many without one, the game cannot go on.
    static constexpr int PATIENCE = 5'000;

    Monkey(GameDriver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    /// False when it has given up on a game that does not go on.
    [[nodiscard]] bool Play(int inputs);

    int Inputs() const { return _inputs; }
    /// In all the games that it has started.
    int Turns() const { return _turns; }

private:
    void Act();
    void PressWidget();
    void TapSomethingInPlay();
    void HoldOrLetGo();
    void Resize();
    void ToggleFocus();

    void Tap(Vec2 point);
    bool WouldAbandonGame(const QQuickItem* widget) const;
    void CountTurn();
    Vec2 AnyPoint();
    bool OneIn(int count) { return _random.Range(0, count) == 0; }
    template <class List>
    auto Pick(const List& list)
    {
        return list[_random.Range(0, static_cast<int>(list.size()))];
    }

    GameDriver& _driver;
    RandomStream _random;
    int _inputs = 0;
    int _turns = 0;
    int _inputsAtLastTurn = 0;
    std::optional<int> _turn;
    /// Judges each game that it plays, after every step, when no order is under way.
    std::unique_ptr<Referee> _referee;
    Handle<const StepByStepManager> _refereed;
    std::optional<Vec2> _heldFinger;
};
