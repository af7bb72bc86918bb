#pragma once

#include "engine/assets/Sprite.h"
#include "engine/navigation/NavigationGraph.h"
#include "engine/scene/Component.h"
#include "world/movement/PathLayersSettings.h"
#include "world/movement/UnitActionData.h"

#include <optional>
#include <vector>

class DiplomacyManager;
class FightManager;
class Fraction;
class GraphManager;
class Model;

struct PathManagerSettings {
    ModelName PathPointPrefab;
    float Bias = 0; ///< A marker's height above its hex.
    const ::PathLayersSettings* PathLayersSettings = nullptr;
    Color EnemyColor;
    Color PathColor;
    Color AllyColor;
};
BOOST_DESCRIBE_STRUCT(PathManagerSettings, (),
                      (PathPointPrefab, Bias, PathLayersSettings, EnemyColor, PathColor, AllyColor))

/// Where a unit can go, what an order to a hex means for it, and the markers that show both to the human.
/// In every question the unit asked about is the one that stands on `from`.
class PathManager final : public Component {
public:
    using Hexes = std::vector<HexDestination*>;

    /// Hexes in `filter` may be crossed but not ended on. Diplomacy and the unit's own flags are not looked at.
    UnitActionData GetDestenationAction(HexDestination& from, HexDestination& to, int distance, int attackDistance,
                                        AgentType agentType, bool cityAttack, const Hexes& filter = {});

    /// False when water keeps the unit from attacking the one on `to`.
    static bool CheckGroundToWaterAttack(const HexDestination& from, const HexDestination& to);

    /// The hexes within reach that none of the owner's units holds. Those held by others also join `frendlyFilter`.
    Hexes GetAvailableDestinations(HexDestination& from, int distance, AgentType agentType, const Fraction& owner,
                                   Hexes& frendlyFilter);
    bool CheckPossibleReachDestination(HexDestination& from, HexDestination& to, AgentType agentType);
    /// The first of the hexes for which CheckPossibleReachDestination holds, from one search; null for none.
    HexDestination* FirstReachable(HexDestination& from, const Hexes& hexes, AgentType agentType);

    /// The free hex of the list that is nearest to `to`; none for an empty list. `from` is taken out of the list.
    static HexDestination* GetNearesToDestination(HexDestination& from, HexDestination& to, Hexes& availableHexes);

    void DrawPath(HexDestination& from, int distance, AgentType agentType, const Fraction& owner, int attackDistance,
                  bool canAttack, Hexes frendlyFilter);
    /// Draws the markers anew, if any are shown.
    void RedrawLast();
    void Clear();
    const std::vector<Model*>& PathPoints() const { return _pathPoints; }

private:
    struct Reach {
        HexDestination* Hex = nullptr;
        int Steps = 0;
    };

    struct DrawRequest {
        HexDestination* From = nullptr;
        int Distance = 0;
        AgentType Agent = AgentType::Ground;
        const Fraction* Owner = nullptr;
        int AttackDistance = 0;
        bool CanAttack = false;
        Hexes Filter;
    };

    /// Hostile hexes block the way; filtered ones can be walked through but are no results.
    void SetAvailableNodes(HexDestination& from, int distance, AgentType agentType, const Hexes& filter,
                           const Hexes& hostileFilter = {});
    /// In the last search; 0 for a hex that it did not reach.
    int StepsTo(const HexDestination& hex) const;
    bool IsClosedByFight(const HexDestination& hex) const;
    UnitActionData Approach(HexDestination& from, HexDestination& to, bool cityAttack) const;

    bool HoldsTarget(const DrawRequest& request, const HexDestination& hex) const;
    void MarkReach(const DrawRequest& request, Color allyColor);
    void MarkEnemies(const Fraction& owner, const Hexes& enemies);
    void CreatePathPoint(Vec3 position, Color color);
    void RemovePathPoints();

    Inject<GraphManager> _graphManager;
    Inject<FightManager> _fightManager;
    Inject<DiplomacyManager> _diplomacyManager;

    std::vector<Reach> _nodes;
    std::vector<Model*> _pathPoints;
    std::optional<DrawRequest> _drawn;
};
