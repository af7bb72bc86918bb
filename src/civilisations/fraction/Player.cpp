/*
 * Runs one participant's turn: the civilisation's own start and end work, the calls to its
 * registered units and, for a computer, its moves. Initialize comes first, as it sets the
 * civilisation and picks the AI; the human keeps _aIPlayer null, which the later checks rely on.
 */
#include "civilisations/fraction/Player.h"

#include "civilisations/ai/BarbariansAIPlayer.h"
#include "civilisations/ai/SimpleAIPlayer.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/FractionIncome.h"
#include "framework/utilities/ListSupport.h"
#include "world/units/IHavingAction.h"

void Player::Initialize(::Fraction& civilization, bool isPlayer, AIType aIType, std::string name, float tagetPoints)
{
    _civilization = &civilization;
    _name = std::move(name);
    _isPlayer = isPlayer;
    if (isPlayer)
        return;

    if (_name == NEUTRAL_NAME)
        _aIPlayer = &Object().Add<BarbariansAIPlayer>();
    else
        _aIPlayer = &Object().Add<SimpleAIPlayer>();
    _aIPlayer->Initialize(civilization, aIType, tagetPoints);
}

void Player::OnStartStep(int stepNum)
{
    // Units and civilisation are readied before the AI, which is set moving within this very call.
    TellUnits(&IHavingAction::OnStepAvailable);
    _civilization->OnStartStep();
    if (_aIPlayer)
        _aIPlayer->MoveStep(stepNum);
}

void Player::OnEndStep()
{
    _civilization->OnEndStep();
    TellUnits(&IHavingAction::OnStepComplete);
    _diplomacyManager->UpdateStatus(*_civilization);
}

// The first refusal sets the flag, so a second attempt passes while it stays set, even with the
// gold still short.
bool Player::CanEndStep()
{
    if (!_isPlayer || _civilization->MaintenanceDamageRecieved() || !_civilization->FractionIncome().IsShortOfGold())
        return true;
    _civilization->SetMaintenanceDamageRecieved(true);
    return false;
}

void Player::Stop()
{
    if (_aIPlayer)
        _aIPlayer->Stop();
}

void Player::AddHavingAction(IHavingAction& havingAction)
{
    if (!Contains(_havingActions, &havingAction))
        _havingActions.push_back(&havingAction);
}

void Player::RemoveHavingAction(IHavingAction& havingAction)
{
    std::erase(_havingActions, &havingAction);
}

void Player::AnswerOffer(const OfferCallback& callback)
{
    if (_aIPlayer && callback)
        callback(_aIPlayer->OfferAnswer());
}

void Player::TellUnits(void (IHavingAction::*hook)())
{
    // Walks a copy, since a hook may add or remove units and so invalidate iterators of the list.
    for (IHavingAction* unit : std::vector(_havingActions))
        (unit->*hook)();
}
