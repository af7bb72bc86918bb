#pragma once

#include "civilisations/ai/AIType.h"
#include "civilisations/cultures/FractionType.h"
#include "session/setup/GameMode.h"
#include "session/setup/MapType.h"
#include "world/units/UnitProgressionType.h"

#include <vector>

struct TechnologyInfo;

/// What a civilisation begins an epoch with.
struct StartInfo {
    std::vector<const TechnologyInfo*> Technologies; ///< For the human; computer players follow their schedules.
    std::vector<UnitProgressionType> Units;
};
BOOST_DESCRIBE_STRUCT(StartInfo, (), (Technologies, Units))

/// The choices for the next game, carried from the menu to the gameplay scene. None, or 0 players, means "surprise me".
struct SessionSettingsContainer {
    static constexpr int MIN_PLAYERS = 2;
    static constexpr int MAX_PLAYERS = 6;

    bool LoadFromSave = false;

    /// Every choice back to its default.
    void Reset();
    /// Draws the choices that were left open; only once until the next Reset.
    void Init();

    FractionType SelectedCulture() const { return _selectedCulture; }
    AIType SelectedDifficulty() const { return _selectedDifficulty; }
    int SelectedPlayersCount() const { return _selectedPlayersCount; } ///< Counting the human.
    MapType SelectedMapType() const { return _selectedMapType; }
    GameMode SelectedGameMode() const { return _selectedGameMode; }
    int SelectedEpoch() const { return _selectedEpoch; }
    int SelectedTurnsCount() const { return _selectedTrunsCount; } ///< The length of a Glory game.

    void SetCulture(FractionType culture) { _selectedCulture = culture; }
    void SetDifficulty(AIType difficulty) { _selectedDifficulty = difficulty; }
    void SetPlayersCount(int count) { _selectedPlayersCount = count; }
    void SetMapType(MapType mapType) { _selectedMapType = mapType; }
    void SetGameMode(GameMode gameMode) { _selectedGameMode = gameMode; }
    void SetStartEpoch(int epoch) { _selectedEpoch = epoch; }
    void SetTurnsCount(int count) { _selectedTrunsCount = count; }

    /// The turns that count as played when the chosen epoch begins.
    int GetPreTurns() const { return _epochStartTurns.at(_selectedEpoch); }
    const std::vector<int>& EpochStartTurns() const { return _epochStartTurns; }
    const std::vector<StartInfo>& StartInfos() const { return _startInfos; }

private:
    FractionType _selectedCulture = FractionType::None;
    AIType _selectedDifficulty = AIType::None;
    int _selectedPlayersCount = 3;
    MapType _selectedMapType = MapType::None;
    GameMode _selectedGameMode = GameMode::None;
    int _selectedEpoch = 0;
    int _selectedTrunsCount = 60;
    bool _isStarted = false;

    FractionType _defaultCultureType{};
    AIType _defaultDifficulty{};
    int _defaultPlayersCount = 0;
    MapType _defaultMapType{};
    GameMode _defaultGameMode{};
    int _defaultStartEpoch = 0;
    int _defaultTurnsCount = 0;
    std::vector<int> _epochStartTurns;
    std::vector<StartInfo> _startInfos;

    BOOST_DESCRIBE_CLASS(SessionSettingsContainer, (), (), (),
                         (_defaultCultureType, _defaultDifficulty, _defaultPlayersCount, _defaultMapType,
                          _defaultGameMode, _defaultStartEpoch, _defaultTurnsCount, _epochStartTurns, _startInfos))
};
