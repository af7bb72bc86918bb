/*
 * Drives the button that ends the human's turn, or, while units or cities are still waiting, takes
 * the player to one of them per press. Refresh runs when a player's step starts and when the human
 * acts. It asks PendingActivities what comes next, and SetState turns the answer into caption,
 * sprite and availability. Click then acts on the state that SetState stored last.
 */
#include "interface/endturn/EndStepPanel.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "framework/text/Locale.h"
#include "interface/maintenance/MaintenanceRewardPanel.h"
#include "services/sound/SoundManager.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "session/turns/TimeManager.h"

namespace {

struct Look {
    const char* Caption;
    const char* Icon;
};

/// By PendingActivityType.
constexpr std::array<Look, 4> LOOKS{{{"SID_END_TURN", "icons/controls/EndTurn"},
                                     {"SID_RIVALS_MOVE", "icons/controls/Waiting"},
                                     {"SID_NEXT_CITY", "icons/controls/PendingCity"},
                                     {"SID_NEXT_UNIT", "icons/controls/PendingUnit"}}};

} // namespace

void EndStepPanel::Initialize()
{
    // The lists subscribe first, so they are always fresh when the button reads them.
    Fraction& human = _playersManager->Player().Fraction();
    _pendingActivities.Initialize(human);
    _stepByStepManager->AfterPlayerStartStep.Subscribe(*this, &EndStepPanel::Refresh);
    human.MakeAction.Subscribe(*this, &EndStepPanel::Refresh);
    Refresh();
}

void EndStepPanel::Click()
{
    if (!IsPlayerActive())
        return;
    // One press never both visits and ends the turn. If the stored state is out of date and
    // nothing is left to visit, MoveNext returns at once and Refresh brings the button up to date.
    if (_currentActivityType != PendingActivityType::None) {
        _pendingActivities.MoveNext();
        Refresh();
        return;
    }
    // Set before Move, so that a Refresh raised during the move is not overwritten by this state.
    SetState(PendingActivityType::Unavailable);
    _stepByStepManager->Move();
    SoundManager::PlaySound(SoundType::NextTurn);
    _timeManager->SetUpSpeed();
}

void EndStepPanel::Awake()
{
    _button->Clicked.Subscribe(*this, &EndStepPanel::Click);
}

void EndStepPanel::Refresh()
{
    // While the steps are stopped, the button keeps its last look and the clock its last state.
    if (_stepByStepManager->IsStopped())
        return;
    SoundManager::SetClockState(!_stepByStepManager->CurrentPlayer()->IsPlayer());
    if (!IsPlayerActive()) {
        SetState(PendingActivityType::Unavailable);
        return;
    }
    SetState(_pendingActivities.GetNext());
    _timeManager->SetNormalSpeed();
}

void EndStepPanel::SetState(PendingActivityType type)
{
    _currentActivityType = type;
    _endsTurn = type == PendingActivityType::None;
    // The enum value is the index, so City, with value 2, finds "SID_NEXT_CITY". A type without an
    // entry makes at() throw.
    const Look& look = LOOKS.at(static_cast<size_t>(type));
    _button->SetButton(Locale::GetText(_endsTurn && IsLastTurn() ? "SID_LAST_TURN" : look.Caption));
    _button->SetSprite(look.Icon);
    _button->SetAvailable(type != PendingActivityType::Unavailable);
}

bool EndStepPanel::IsPlayerActive() const
{
    return _stepByStepManager->IsHumanStepOpen() && !_maintenanceWarning->IsShown();
}

bool EndStepPanel::IsLastTurn() const
{
    // Only Glory has a last turn here: with 50 turns selected, it is the one where CurrentTurn()
    // gives 49.
    const SessionSettingsContainer& session = *_globalSOContainer->CurrentSessionSettings;
    return session.SelectedGameMode() == GameMode::Glory &&
           _stepByStepManager->CurrentTurn() + 1 == session.SelectedTurnsCount();
}
