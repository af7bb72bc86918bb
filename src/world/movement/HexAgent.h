#pragma once

#include "engine/navigation/PathAgent.h"
#include "world/movement/AgentType.h"
#include "world/movement/UnitActionData.h"

class CameraContolller;
class FightManager;
struct GlobalSOContainer;
class GraphManager;
class PathManager;

struct HexAgentSettings {
    Vec3 PlaceBesideWonder{0}; ///< A wonder fills its hex, so a unit stands in front of it.
};
BOOST_DESCRIBE_STRUCT(HexAgentSettings, (), (PlaceBesideWonder))

/// A unit's legs: holds its hex, turns an order into an action, and walks.
class HexAgent final : public PathAgent {
public:
    HexAgent(Unit& unit, ::AgentType agentType) : _unit(unit), _agentType(agentType) {}

    CallbackList<HexDestination&> CurrentHexChanged; ///< With each new hex under the unit on its way.
    CallbackList<> DestinationReached;               ///< Never from inside the call that starts the walk.
    CallbackList<> StartMoving;

    void Initialize();
    void UpdateAgentType();
    ::AgentType AgentType() const { return _agentType; }
    void SetPlayerType(bool isPlayer);

    /// During a walk this is the destination. None once the unit is dead.
    Handle<HexDestination> OccupatedHex() const { return _occupatedHex; }
    void SetOccupatedHex(HexDestination& hexDestination);
    void CallHexChanged();

    /// Resolves an order. A move starts here; an attack is cleared with diplomacy and left to the caller.
    UnitActionData TryMove(HexDestination& hexDestination);
    void SetDestination(HexDestination& hexDestination);
    void DrawPaths();
    /// For a unit that has no step left but may still strike: the enemies in its reach from where it stands.
    void DrawStrikes();

    /// Has the camera follow a computer player's unit, if the human can see either end of its way.
    void DrawCameraIfSeen(const HexDestination& destination);

    /// Stops, and frees the hex.
    void Kill();

private:
    void OnPathComplete() override;
    void OnTargetReached() override;

    void FreeHex();
    void StandOnHex();
    Vec3 PlaceOnHex() const;
    Routine MoveImmediately();
    Routine WatchWalk();
    void PassOver(HexDestination* hex);

    Unit& _unit;
    ::AgentType _agentType;
    Handle<HexDestination> _occupatedHex;
    HexDestination* _currentWayHex = nullptr;
    bool _onTheWay = false;

    Inject<PathManager> _pathManager;
    Inject<GraphManager> _graphManager;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<CameraContolller> _cameraContolller;
    Inject<FightManager> _fightManager;
};
