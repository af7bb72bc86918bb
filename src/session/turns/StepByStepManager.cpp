/*
 * Runs the turn loop over a queue of players. A step is Open, then for the human Ending while
 * walks, fights and events settle, then Closed. EndStep advances the queue, and BeginStep leads to
 * StartStepOf, which opens the next step: by way of the world event and the save for the human,
 * directly for a computer player. The turn number grows when the queue wraps round. Once Final has
 * set the stop flag, BeginStep opens nothing more.
 */
#include "session/turns/StepByStepManager.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "ports/NoticesPort.h"
#include "ports/SessionScreensPort.h"
#include "session/events/EventManager.h"
#include "session/save/SaveManager.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/FinalRanking.h"
#include "session/turns/FinalSettings.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/TimeManager.h"
#include "world/camera/CameraContolller.h"
#include "world/combat/FightManager.h"
#include "world/movement/PathManager.h"
#include "world/units/Unit.h"

namespace {

constexpr float RESULT_NOTICE_SECONDS = 4;

} // namespace

void StepByStepManager::AddPlayerInQueue(Player& player)
{
    _queuePlayers.push_back(&player);
}

void StepByStepManager::RemovePlayer(Player& player)
{
    const auto place = std::ranges::find(_queuePlayers, &player);
    if (place == _queuePlayers.end())
        return;
    // The position stays on the player whose step runs, so that nobody loses a step.
    if (place - _queuePlayers.begin() <= _queue)
        --_queue;
    // With the queue A, B, C and _queue at 1, removing A gives 0, which is still B. Removing B
    // itself also gives 0, and the next advance reaches C at 1. _currentPlayer is left as it was.
    _queuePlayers.erase(place);
}

void StepByStepManager::StartSteps(int turn)
{
    _currentTurn = turn;
    _queue = 0;
    // Throws on an empty queue, so the players have to be added before the loop starts.
    _currentPlayer = _queuePlayers.at(0);
    _currentPlayer->OnEndStep();
    _stepState = StepState::Open;
    _currentPlayer->OnStartStep(_preSteps + _currentTurn);
    UpdateSteps();
}

void StepByStepManager::ResumeSteps(int turn)
{
    _currentTurn = turn;
    _queue = 0;
    _currentPlayer = _queuePlayers.at(0);
    UpdateSteps();
    // Going past BeginStep also leaves out the check of the turn limit.
    StartStepOf(*_currentPlayer);
}

bool StepByStepManager::IsHumanStepOpen() const
{
    // _currentPlayer is null until the loop starts, but the state is Closed until then, so the
    // pointer is not followed too early.
    return !_isStopped && _stepState == StepState::Open && _currentPlayer->IsPlayer();
}

void StepByStepManager::Move()
{
    if (_isStopped) {
        _timeManager->SetNormalSpeed();
    } else if (IsHumanStepOpen()) {
        // Ending keeps a second request from starting another wait. The handle is kept so that
        // MoveAgain can call the wait off.
        _stepState = StepState::Ending;
        _ending = StartRoutine(EndStepWhenCalm());
    }
}

// Ends the step at once, without waiting for walks or fights. While the game runs, a call from a
// player who is not the current one, or whose step is not open, does nothing.
void StepByStepManager::Move(const Player& player)
{
    if (_isStopped)
        _timeManager->SetNormalSpeed();
    else if (&player == _currentPlayer && _stepState == StepState::Open)
        EndStep();
}

Routine StepByStepManager::EndStepWhenCalm()
{
    co_await Until{[this] { return !IsActionUnderWay(); }};
    if (_currentPlayer->CanEndStep()) {
        EndStep();
    } else {
        // Left at Ending, the state would make Move ignore the human from here on. Reopened, the
        // step lets them act and ask again.
        _stepState = StepState::Open;
        _screens->ShowMaintenanceWarning();
    }
}

bool StepByStepManager::IsActionUnderWay() const
{
    // A walk may end in ruins, whose event belongs to this step too.
    return _fightManager->HasFight() || _eventManager->IsEventUnderWay() ||
           std::ranges::any_of(_currentPlayer->Fraction().Army(), &Unit::PerformsAnAction);
}

void StepByStepManager::EndStep()
{
    Player& player = *_currentPlayer;
    // Closed before the callbacks run, so that a Move called from one of them cannot end the same
    // step twice.
    _stepState = StepState::Closed;
    player.OnEndStep();
    PlayerEndStep.Raise(player);
    if (player.IsPlayer())
        _pathManager->Clear();

    AdvanceQueue();
    BeginStep();
}

void StepByStepManager::AdvanceQueue()
{
    // With 3 players, position 2 goes to 3, wraps to 0 and begins the next turn.
    if (++_queue >= std::ssize(_queuePlayers)) {
        _queue = 0;
        ++_currentTurn;
    }
    _currentPlayer = _queuePlayers[_queue];
}

void StepByStepManager::MoveAgain()
{
    // A wait still running would end the step that is being started over. The queue does not
    // advance, so the same player begins again in the same turn.
    _ending.Stop();
    _stepState = StepState::Closed;
    BeginStep();
}

void StepByStepManager::BeginStep()
{
    // A callback of EndStep may have ended the game by now.
    if (_isStopped)
        return;
    if (!_currentPlayer->IsPlayer())
        OnPlayerStartStepAsync(*_currentPlayer);
    else if (IsTurnLimitReached())
        Final();
    else
        _eventManager->PlayerStartStep(*_currentPlayer, [this](Player& player) { OnPlayerStartStepAsync(player); });
}

bool StepByStepManager::IsTurnLimitReached() const
{
    const SessionSettingsContainer& choices = *_globalSOContainer->CurrentSessionSettings;
    // Turns count from 0: with a limit of 60, turns 0 to 59 are played, and the game ends where
    // the human's step of turn 60 would begin. _preSteps does not count towards the limit.
    return choices.SelectedGameMode() == GameMode::Glory && _currentTurn >= choices.SelectedTurnsCount();
}

void StepByStepManager::OnPlayerStartStepAsync(Player& player)
{
    // Asked again here because the answer to a world event may come after the game has ended.
    if (!_isStopped)
        StartRoutine(OpenStep(player));
}

Routine StepByStepManager::OpenStep(Player& player)
{
    // The state stays Closed while the save is awaited, so requests to end the step are ignored
    // until StartStepOf opens it.
    UpdateSteps();
    if (player.IsPlayer())
        co_await _saveManager->SaveSessionDataAsync();
    StartStepOf(player);
}

void StepByStepManager::StartStepOf(Player& player)
{
    // Open before the callbacks, so that a computer player who ends the step from within
    // OnStartStep is heard.
    _stepState = StepState::Open;
    BeforePlayerStartStep.Raise(player);
    player.OnStartStep(_preSteps + _currentTurn);
    AfterPlayerStartStep.Raise(player);
}

void StepByStepManager::UpdateSteps()
{
    const SessionSettingsContainer& choices = *_globalSOContainer->CurrentSessionSettings;
    // Shown from 1: turn 0 of 60 reads "1/60", or just "1" in Domination.
    const int turn = _currentTurn + 1;
    _screens->SetTurnLabel(choices.SelectedGameMode() == GameMode::Domination
                               ? fmt::to_string(turn)
                               : fmt::format("{0}/{1}", turn, choices.SelectedTurnsCount()));
}

void StepByStepManager::Final()
{
    if (_isStopped)
        return;
    // A save that is still pending would bring the finished game back.
    StopAllRoutines();
    // The flag makes a repeated call return at the top, so the result is announced once.
    Stop();

    _timeManager->SetNormalSpeed();
    _currentPlayer->Stop();
    _screens->ShowLeaderboard(_globalSOContainer->FinalSettings->DeleyBeforeLeaderboard);
    _screens->HideGameplayInterface();
    AnnounceResult();
    for (Unit* unit : _playersManager->Player().Fraction().Army())
        unit->PlayJoy();
    SaveManager::RemoveLastSession();
}

void StepByStepManager::AnnounceResult()
{
    const FinalSettings& settings = *_globalSOContainer->FinalSettings;
    const bool isGlory = _globalSOContainer->CurrentSessionSettings->SelectedGameMode() == GameMode::Glory;
    const auto announce = [this](std::string message, std::string_view theme) {
        _notices->SendThematicNotity(std::move(message), theme, RESULT_NOTICE_SECONDS, true);
    };

    if (!FinalRanking::OfSession().CheckPlayerWinState()) {
        announce(isGlory ? settings.LoseGloryMessageLocale() : settings.LoseDominationMessageLocale(),
                 NoticeTheme::WAR);
        return;
    }
    // The delay is the one Final gives to the leaderboard, so that both are due together. The
    // duration is copied into the closure, which may run after this method has returned.
    Invoke(settings.DeleyBeforeLeaderboard,
           [this, seconds = settings.ConfettiDuration] { _cameraContolller->PlayConfetti(seconds); });
    if (isGlory)
        announce(settings.WinGlorynMessageLocale(), NoticeTheme::GLORY);
    else
        announce(settings.WinDominationMessageLocale(), NoticeTheme::DOMINATION);
}
