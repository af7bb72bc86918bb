/*
 * Keeps the lists of the living and the defeated, and moves a civilisation from one to the other
 * when it falls. Listeners hear of the fall once both lists are up to date and before the game may
 * end.
 */
#include "session/turns/PlayersManager.h"

#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "session/save/SaveManager.h"
#include "session/turns/StepByStepManager.h"

void PlayersManager::SetCivilizations(std::vector<Fraction*> civilizations,
                                      std::vector<Fraction*> defeetedCivilizations)
{
    _fractions = std::move(civilizations);
    _defeetedFractions = std::move(defeetedCivilizations);
}

void PlayersManager::RemoveCivilization(Fraction& civilization)
{
    _defeetedFractions.push_back(&civilization);
    std::erase(_fractions, &civilization);
    PlayerDefeeted.Raise(civilization.Player());
    // The size is read after the erase: when one of two falls it is 1, and the game ends. Final
    // ranks everyone from these lists, so the move has to come before it.
    if (civilization.IsHuman() || _fractions.size() == 1) {
        _stepByStepManager->Final();
        // Already gone with the end of the game; this only leaves a line in the log.
        SaveManager::RemoveLastSession();
    }
}

void PlayersManager::SetPlayer(::Player& player)
{
    _player = &player;
}

void PlayersManager::SetNeutral(::Player& neutral)
{
    _neutral = &neutral;
}
