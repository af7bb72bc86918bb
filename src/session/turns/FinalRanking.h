#pragma once

#include "session/setup/GameMode.h"
#include "session/setup/MapType.h"

#include <vector>

class Fraction;

/// One civilisation as it stands at the end of the game.
struct Standing {
    Fraction* Civilization = nullptr;
    float Points = 0; ///< Including those still flying to the wallet.
    bool IsHuman = false;
    bool IsAlive = true;
};

/// Who has won, and in what order the leaderboard lists everyone. The two need not agree.
class FinalRanking {
public:
    /// `standings` lists the living in turn order, then the defeated; among equal points the later one ranks higher.
    FinalRanking(std::vector<Standing> standings, GameMode gameMode, MapType mapType);
    static FinalRanking OfSession();

    bool CheckPlayerWinState() const;

    /// The best first.
    std::vector<Standing> Places() const;
    /// From 1.
    int HumanPlace() const;

private:
    std::vector<Standing> ByPoints() const;
    bool IsHumanPutFirst() const;
    bool IsHumanAlive() const;

    std::vector<Standing> _standings;
    GameMode _gameMode;
    MapType _mapType;
};
