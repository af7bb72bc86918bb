#include "world/movement/HexAgent.h"

#include "app/GlobalSOContainer.h"
#include "engine/assets/Assets.h"
#include "services/sound/SoundManager.h"
#include "world/camera/CameraContolller.h"
#include "world/combat/FightManager.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/map/GraphManager.h"
#include "world/movement/AgentTypeSwitcher.h"
#include "world/movement/PathManager.h"
#include "world/movement/UnitsSettings.h"
#include "world/units/Unit.h"

namespace {

const Tuning<HexAgentSettings> SETTINGS("scene/HexAgent");

bool IsEitherInSight(const HexDestination& a, const HexDestination& b)
{
    return a.HexNeighbor().IsUnlocked() || b.HexNeighbor().IsUnlocked();
}

} // namespace

void HexAgent::Initialize()
{
    StandOnHex();
    UpdateAgentType();
}

void HexAgent::UpdateAgentType()
{
    _agentType = AgentTypeSwitcher::Switch(_unit.Owner(), _agentType);
    TraversableTags = AgentTypeSwitcher::WalkMask(_agentType);
}

void HexAgent::SetPlayerType(bool isPlayer)
{
    const UnitsSettings& motion = *_globalSOContainer->UnitsSettings;
    MaxSpeed = isPlayer ? motion.PlayerMoveSpeed : motion.AIMoveSpeed;
    RotationSpeed = isPlayer ? motion.PlayerRotateSpeed : motion.AIRotateSpeed;
    EndReachedDistance = isPlayer ? motion.PlayerStoppingDistance : motion.AIStoppingDistance;
    SlowdownDistance = isPlayer ? motion.PlayerSlowdowDistance : motion.AISlowdowDistance;
}

void HexAgent::SetOccupatedHex(HexDestination& hexDestination)
{
    hexDestination.Occupate(_unit);
    _occupatedHex = &hexDestination;
    // A wonder may be finished, or looted, right where the unit stands.
    hexDestination.HexCreator().Updated.Subscribe(*this, [this] {
        if (!_onTheWay)
            StandOnHex();
    });

    // The unit rides on its hex, so it rises and bounces with it.
    Object().SetParent(&hexDestination.Object());
    Object().SetLocalPosition(Object().LocalPosition() * Vec3{1, 0, 1});
}

void HexAgent::CallHexChanged()
{
    // A walker announces each hex as it gets there.
    if (!_onTheWay)
        CurrentHexChanged.Raise(*_occupatedHex);
}

UnitActionData HexAgent::TryMove(HexDestination& hexDestination)
{
    if (&hexDestination == _occupatedHex)
        return {};
    UpdateAgentType();
    const UnitInfo info = _unit.GetUnitInfo();
    UnitActionData action =
        _pathManager->GetDestenationAction(*_occupatedHex, hexDestination, info.RemainingMovmentPoints,
                                           info.GetAttackDistance(), _agentType, info.CityAttack);

    // Tested before diplomacy, so that an attack which cannot happen starts no war.
    if (action.IsAttack() && !_unit.MayAttack())
        return action;
    if (action.Action == UnitAction::Attack &&
        !_fightManager->CheckAttackPosiible(_unit.Owner(), action.TargetUnit->Owner(), true))
        return {};
    if (action.Action == UnitAction::Move) {
        if (hexDestination.IsOccupated())
            return {};
        DrawCameraIfSeen(hexDestination);
        SetDestination(hexDestination);
    }
    return action;
}

void HexAgent::SetDestination(HexDestination& hexDestination)
{
    HexDestination& origin = *_occupatedHex;
    StopAllRoutines();
    FreeHex();
    // The destination is held from the first step, so nobody else can be sent there mid-walk.
    SetOccupatedHex(hexDestination);

    if (!IsEitherInSight(origin, hexDestination)) {
        // Nobody sees it go, so the view does not go with it.
        _cameraContolller->LetGo(Object(), origin.RestingPosition());
        StartRoutine(MoveImmediately());
        return;
    }
    if (&origin != &hexDestination && _unit.BelongsToHuman())
        SoundManager::PlaySound(hexDestination.IsWater() ? SoundType::ShipMove : _unit.GetUnitInfo().MovementSound);
    _onTheWay = true;
    _currentWayHex = &origin;
    SearchPath(_graphManager->Graph(), hexDestination.RestingPosition() + PlaceOnHex());
}

void HexAgent::DrawPaths()
{
    UpdateAgentType();
    const UnitInfo info = _unit.GetUnitInfo();
    _pathManager->DrawPath(*_occupatedHex, info.RemainingMovmentPoints, _agentType, _unit.Owner(),
                           info.GetAttackDistance(), info.CanAttack, {_occupatedHex});
}

void HexAgent::DrawStrikes()
{
    UpdateAgentType();
    const UnitInfo info = _unit.GetUnitInfo();
    // With no point to walk on, the search reaches no hex, so only the ring around the unit is marked.
    _pathManager->DrawPath(*_occupatedHex, 0, _agentType, _unit.Owner(), info.GetAttackDistance(), true,
                           {_occupatedHex});
}

void HexAgent::DrawCameraIfSeen(const HexDestination& destination)
{
    if (!_unit.BelongsToHuman() && IsEitherInSight(*_occupatedHex, destination))
        _cameraContolller->SetFollow(Object(), false);
}

void HexAgent::Kill()
{
    StopAllRoutines();
    _onTheWay = false;
    FreeHex();
}

void HexAgent::OnPathComplete()
{
    StartMoving.Raise();
    StartRoutine(WatchWalk());
}

void HexAgent::OnTargetReached()
{
    StopAllRoutines();
    StandOnHex();
    HexDestination& destination = *_occupatedHex;
    PassOver(&destination);
    _onTheWay = false;
    DestinationReached.Raise();
    if (!_unit.IsDead())
        destination.OnUnitEnter(_unit);
}

void HexAgent::FreeHex()
{
    _occupatedHex->HexCreator().Updated.Unsubscribe(*this);
    std::exchange(_occupatedHex, nullptr)->Disoccupate(_unit);
}

void HexAgent::StandOnHex()
{
    Object().SetLocalPosition(PlaceOnHex());
}

Vec3 HexAgent::PlaceOnHex() const
{
    return _occupatedHex->HexCreator().HasWonder() ? SETTINGS->PlaceBesideWonder : Vec3{0};
}

Routine HexAgent::MoveImmediately()
{
    co_await EndOfFrame{};
    StartMoving.Raise();
    StandOnHex();
    DestinationReached.Raise();
}

Routine HexAgent::WatchWalk()
{
    for (;;) {
        co_await EndOfFrame{};
        PassOver(_graphManager->GetHexAt(Object().Position()));
    }
}

void HexAgent::PassOver(HexDestination* hex)
{
    if (!hex || hex == _currentWayHex)
        return;
    const HexDestination* from = std::exchange(_currentWayHex, hex);
    // A watched unit that walks into the fog is left there, and the view stays on the last hex it was seen on.
    if (from && from->HexNeighbor().IsUnlocked() && !hex->HexNeighbor().IsUnlocked() && !_unit.BelongsToHuman())
        _cameraContolller->LetGo(Object(), from->RestingPosition());
    if (hex == _occupatedHex)
        hex->OnUnitEnter(_unit);
    CurrentHexChanged.Raise(*hex);
}
