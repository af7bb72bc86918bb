/*
 * Holds the choices for a game and makes them definite. Reset puts back the defaults and opens the
 * choices again. Init then replaces each one left open, marked by None or 0, with a random draw,
 * and does so once until the next Reset.
 */
#include "session/setup/SessionSettingsContainer.h"

#include "engine/core/Random.h"
#include "framework/utilities/ChanceUtility.h"

namespace {

constexpr std::array RANDOM_CULTURES{FractionType::Greece, FractionType::Norway, FractionType::Persia,
                                     FractionType::Rome,   FractionType::Japan,  FractionType::Aztec};
constexpr std::array RANDOM_DIFFICULTIES{AIType::Light, AIType::Mid, AIType::Hard};
constexpr float GLORY_CHANCE = 50;

} // namespace

void SessionSettingsContainer::Reset()
{
    _selectedCulture = _defaultCultureType;
    _selectedDifficulty = _defaultDifficulty;
    _selectedPlayersCount = _defaultPlayersCount;
    _selectedMapType = _defaultMapType;
    _selectedGameMode = _defaultGameMode;
    _selectedEpoch = _defaultStartEpoch;
    _selectedTrunsCount = _defaultTurnsCount;
    _isStarted = false;
}

void SessionSettingsContainer::Init()
{
    // Gives the old flag while setting it, so a second call leaves the drawn values alone.
    if (std::exchange(_isStarted, true))
        return;

    if (_selectedCulture == FractionType::None)
        _selectedCulture = Random::Pick(RANDOM_CULTURES);
    if (_selectedDifficulty == AIType::None)
        _selectedDifficulty = Random::Pick(RANDOM_DIFFICULTIES);
    // The + 1 is there so that MAX_PLAYERS itself can be drawn.
    if (_selectedPlayersCount == 0)
        _selectedPlayersCount = Random::Range(MIN_PLAYERS, MAX_PLAYERS + 1);
    if (_selectedMapType == MapType::None)
        _selectedMapType = Random::Pick(RANDOM_MAP_TYPES);
    if (_selectedGameMode == GameMode::None)
        _selectedGameMode = ChanceUtility::ChanceOf(GLORY_CHANCE) ? GameMode::Glory : GameMode::Domination;
}
