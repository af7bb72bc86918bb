#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Fraction;
class Player;
class StepByStepManager;

/// The civilisations of the session. It ends the game when the human falls or only one of them is left.
class PlayersManager final : public Component {
public:
    CallbackList<::Player&> PlayerDefeeted;

    /// The living, the human's first; the barbarians are not among them.
    const std::vector<Fraction*>& Fractions() const { return _fractions; }
    /// In the order in which they fell.
    const std::vector<Fraction*>& DefeetedFractions() const { return _defeetedFractions; }
    void SetCivilizations(std::vector<Fraction*> civilizations, std::vector<Fraction*> defeetedCivilizations = {});
    void RemoveCivilization(Fraction& civilization);

    /// The human. Throws until the set-up has made it.
    ::Player& Player() const { return *_player; }
    void SetPlayer(::Player& player);

    /// The barbarians. Throws until the set-up has made them.
    ::Player& Neutral() const { return *_neutral; }
    void SetNeutral(::Player& neutral);

private:
    std::vector<Fraction*> _fractions;
    std::vector<Fraction*> _defeetedFractions;
    Handle<::Player> _player;
    Handle<::Player> _neutral;
    Inject<StepByStepManager> _stepByStepManager;
};
