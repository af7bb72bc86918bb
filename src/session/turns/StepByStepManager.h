#pragma once

#include "engine/scene/Component.h"

#include <vector>

class CameraContolller;
class EventManager;
class FightManager;
struct GlobalSOContainer;
class NoticesPort;
class PathManager;
class Player;
class PlayersManager;
class SaveManager;
class SessionScreensPort;
class TimeManager;

/// The turn loop. Players take one step each, the human first and the barbarians last; one round is a turn.
class StepByStepManager final : public Component {
public:
    CallbackList<Player&> PlayerEndStep;
    /// Neither is raised for the step that StartSteps opens.
    CallbackList<Player&> BeforePlayerStartStep;
    CallbackList<Player&> AfterPlayerStartStep;

    void AddPlayerInQueue(Player& player);
    void RemovePlayer(Player& player);

    /// Opens the human's step of the given turn, with no world event and no save before it.
    void StartSteps(int turn);
    /// Opens the human's step of a continued game, just as it would have opened had the game not been left: the save
    /// was written on its way in, after the step before had ended and any world event had been answered.
    void ResumeSteps(int turn);

    /// Ends the human's step, as soon as every walk and fight is over. Ignored unless that step is open.
    void Move();
    /// The same for a computer player, which can only end its own step.
    void Move(const Player& player);
    /// Starts the current player's step over.
    void MoveAgain();
    /// Opens the step of the player whose turn has come; for the human, once the session is saved.
    void OnPlayerStartStepAsync(Player& player);

    /// Ends the game and announces the result.
    void Final();
    void Stop() { _isStopped = true; }
    bool IsStopped() const { return _isStopped; }

    /// Null until the loop starts.
    Player* CurrentPlayer() const { return _currentPlayer; }
    /// The human may act, and has not yet asked to end the step.
    bool IsHumanStepOpen() const;

    /// A walk or a fight.
    bool IsActionUnderWay() const;

    /// From 0.
    int CurrentTurn() const { return _currentTurn; }
    /// The turns that count as played before this session began, in a later epoch.
    int PreSteps() const { return _preSteps; }
    void SetPreSteps(int preSteps) { _preSteps = preSteps; }

    /// Refreshes the turn label.
    void UpdateSteps();

private:
    enum class StepState { Closed, Open, Ending };

    Routine EndStepWhenCalm();
    void EndStep();
    void AdvanceQueue();
    void BeginStep();
    Routine OpenStep(Player& player);
    void StartStepOf(Player& player);
    bool IsTurnLimitReached() const;
    void AnnounceResult();

    std::vector<Player*> _queuePlayers;
    int _queue = -1;
    Player* _currentPlayer = nullptr;
    StepState _stepState = StepState::Closed;
    RoutineHandle _ending;
    int _currentTurn = 0;
    int _preSteps = 0;
    bool _isStopped = false;

    Inject<CameraContolller> _cameraContolller;
    Inject<EventManager> _eventManager;
    Inject<FightManager> _fightManager;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<NoticesPort> _notices;
    Inject<PathManager> _pathManager;
    Inject<PlayersManager> _playersManager;
    Inject<SaveManager> _saveManager;
    Inject<SessionScreensPort> _screens;
    Inject<TimeManager> _timeManager;
};
