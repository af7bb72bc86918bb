/*
 * Answers where a unit can go and what an order to a hex means, and draws both as coloured
 * markers. SetAvailableNodes runs a breadth-first search and leaves its result in _nodes; StepsTo,
 * Approach and MarkReach read that list, so they speak of the latest search only.
 * GetDestenationAction and DrawPath search a second time when targets are within reach, now with
 * the targets' hexes excluded, so that no route leads through them. CheckPossibleReachDestination
 * and FirstReachable ask the graph directly and leave _nodes alone. DrawPath keeps its request in
 * _drawn for RedrawLast.
 */
#include "world/movement/PathManager.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/Model.h"
#include "framework/utilities/ListSupport.h"
#include "world/combat/FightManager.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/GraphManager.h"
#include "world/movement/PathLayersSettings.h"
#include "world/units/Unit.h"

namespace {

const Tuning<PathManagerSettings> SETTINGS("scene/PathManager");

constexpr int LONGEST_ROUTE = 50;
// The starting best in NearestFree: a hex this far from the goal or farther is never chosen,
// because the comparison is strict.
constexpr float FARTHEST = 100;
constexpr Color PURE_GREEN{0, 1, 0, 1};

float Distance(const HexDestination& a, const HexDestination& b)
{
    return glm::distance(a.RestingPosition(), b.RestingPosition());
}

/// The free hex nearest to the goal; the first of equals.
HexDestination* NearestFree(const PathManager::Hexes& hexes, const HexDestination& goal)
{
    HexDestination* nearest = nullptr;
    float best = FARTHEST;
    for (HexDestination* hex : hexes) {
        if (!hex->IsOccupated() && Distance(*hex, goal) < best) {
            nearest = hex;
            best = Distance(*hex, goal);
        }
    }
    return nearest;
}

// For a city attack only the city counts: an empty hex with a foreign city is a target, and a
// foreign unit on a hex without one is not.
bool IsTargetFor(const Unit& mover, const HexDestination& hex, bool cityAttack)
{
    if (!cityAttack)
        return hex.IsOccupated() && !hex.Occupant()->BelongsTo(mover.Owner());
    const CityModifier* city = hex.ModifiableHex().AttachedCity();
    return city && city->Owner() != &mover.Owner();
}

UnitActionData Strike(HexDestination& from, const HexDestination& target, bool cityAttack, int points)
{
    if (cityAttack)
        return UnitActionData::OfCity(UnitAction::AttackCity, from, target.ModifiableHex().AttachedCity(), points);
    return {UnitAction::Attack, &from, target.Occupant(), nullptr, points};
}

TagMask ReachOf(AgentType agentType)
{
    return MaskOfTags(SETTINGS->PathLayersSettings->Settings[agentType].AvailableLayers);
}

} // namespace

UnitActionData PathManager::GetDestenationAction(HexDestination& from, HexDestination& to, int distance,
                                                 int attackDistance, AgentType agentType, bool cityAttack,
                                                 const Hexes& filter)
{
    const Unit& mover = *from.Occupant();
    if (IsClosedByFight(to) || !CheckGroundToWaterAttack(from, to))
        return {};
    const bool isTarget = IsTargetFor(mover, to, cityAttack);
    // IsClosedByFight has already turned away occupied hexes, so this catches a city on an empty
    // hex while a fight is on.
    if (isTarget && _fightManager->HasFight())
        return {};
    // A target in range is struck from where the unit stands. No search is made, so neither the
    // distance nor the filter matters here.
    if (isTarget && Contains(from.HexNeighbor().GetHexesInRange(attackDistance), &to.HexNeighbor()))
        return Strike(from, to, cityAttack, 1);

    SetAvailableNodes(from, distance, agentType, filter);
    // Read before the second search, which excludes the hostile hexes and would leave 0 steps for
    // this one.
    const int directSteps = StepsTo(to);
    Hexes hostile;
    for (const Reach& node : _nodes) {
        if (!IsClosedByFight(*node.Hex) && IsTargetFor(mover, *node.Hex, cityAttack))
            hostile.push_back(node.Hex);
    }
    if (!hostile.empty())
        SetAvailableNodes(from, distance, agentType, filter, hostile);

    // With the target three steps away and its chosen neighbour two steps away, Approach gives a
    // strike from that neighbour for 2 points. A target beyond the distance is not in the list at
    // all.
    if (Contains(hostile, &to))
        return directSteps == 1 ? Strike(from, to, cityAttack, 1) : Approach(from, to, cityAttack);
    // Zero steps stands for the unit's own hex, a filtered hex and one out of reach; all three
    // come to no action.
    if (const int steps = StepsTo(to); steps > 0)
        return {.Action = UnitAction::Move, .SpentMovmentPoints = steps};
    return {};
}

bool PathManager::CheckGroundToWaterAttack(const HexDestination& from, const HexDestination& to)
{
    const Unit& mover = *from.Occupant();
    if (!to.IsOccupated() || mover.IsWater())
        return true;
    const bool isAfloat = to.IsWater() || to.Occupant()->IsWater();
    // A land unit with attack distance 1 can't attack a unit on water, but with 2 it can. While it
    // stands on water itself, it can attack nobody.
    return !from.IsWater() && (!isAfloat || mover.GetUnitInfo().GetAttackDistance() >= 2);
}

PathManager::Hexes PathManager::GetAvailableDestinations(HexDestination& from, int distance, AgentType agentType,
                                                         const Fraction& owner, Hexes& frendlyFilter)
{
    SetAvailableNodes(from, distance, agentType, frendlyFilter);
    Hexes destinations;
    for (const Reach& node : _nodes) {
        const Unit* occupant = node.Hex->Occupant();
        if (occupant && occupant->BelongsTo(owner))
            continue;
        destinations.push_back(node.Hex);
        // The search is already done, so the growing filter doesn't change this result. A later
        // search given the same filter leaves these hexes out.
        if (occupant)
            frendlyFilter.push_back(node.Hex);
    }
    return destinations;
}

bool PathManager::CheckPossibleReachDestination(HexDestination& from, HexDestination& to, AgentType agentType)
{
    const auto reached =
        _graphManager->Graph().BreadthFirstSearch(*from.Node(), LONGEST_ROUTE, ReachOf(agentType), {}, to.Node());
    // The unit's own hex never counts as reachable. The search can end without having met the
    // goal, so its result has to be looked through.
    return &from != &to && std::ranges::find(reached, to.Node(), &ReachedNode::Node) != reached.end();
}

HexDestination* PathManager::FirstReachable(HexDestination& from, const Hexes& hexes, AgentType agentType)
{
    const auto isCandidate = [&from](const HexDestination* hex) { return hex != &from && hex->Node(); };
    const auto first = std::ranges::find_if(hexes, isCandidate);
    if (first == hexes.end())
        return nullptr;
    // The first in order is the answer as soon as it is reached, and it usually is the nearest.
    const NavigationGraph& graph = _graphManager->Graph();
    // One flag for each graph node, addressed by the node's index, spares a pass over the search
    // result for every hex in the list.
    std::vector<bool> isReached(graph.Nodes().size());
    for (const ReachedNode& reached :
         graph.BreadthFirstSearch(*from.Node(), LONGEST_ROUTE, ReachOf(agentType), {}, (*first)->Node()))
        isReached[reached.Node->Index] = true;
    // If the search ended early at the first candidate, flags for later hexes may be missing, but
    // then the first one wins anyway. Hexes before it were no candidates.
    const auto found = std::find_if(first, hexes.end(), [&](const HexDestination* hex) {
        return isCandidate(hex) && isReached[hex->Node()->Index];
    });
    return found != hexes.end() ? *found : nullptr;
}

HexDestination* PathManager::GetNearesToDestination(HexDestination& from, HexDestination& to, Hexes& availableHexes)
{
    std::erase(availableHexes, &from);
    if (availableHexes.empty())
        return nullptr;
    HexDestination* nearest = NearestFree(availableHexes, to);
    // With no free hex near enough, the first of the list is returned even if it is occupied.
    return nearest ? nearest : availableHexes.front();
}

void PathManager::DrawPath(HexDestination& from, int distance, AgentType agentType, const Fraction& owner,
                           int attackDistance, bool canAttack, Hexes frendlyFilter)
{
    RemovePathPoints();
    // The filter is moved into the request, so the code below must read request.Filter and not the
    // parameter. From and Owner are kept as pointers and must live as long as the request.
    const DrawRequest& request = _drawn.emplace(
        DrawRequest{&from, distance, agentType, &owner, attackDistance, canAttack, std::move(frendlyFilter)});

    SetAvailableNodes(from, distance, agentType, request.Filter);
    Hexes enemies;
    for (const Reach& node : _nodes) {
        if (HoldsTarget(request, *node.Hex))
            enemies.push_back(node.Hex);
    }
    if (!enemies.empty())
        SetAvailableNodes(from, distance, agentType, request.Filter, enemies);
    MarkReach(request, enemies.empty() ? SETTINGS->AllyColor : PURE_GREEN);

    // Adds enemies that can be struck from here but were no result of the walk. The Contains check
    // keeps an enemy found both ways from getting two markers.
    for (const HexNeighbor* inRange : from.HexNeighbor().GetHexesInRange(attackDistance)) {
        HexDestination& hex = inRange->HexDestination();
        if (HoldsTarget(request, hex) && !Contains(enemies, &hex))
            enemies.push_back(&hex);
    }
    if (canAttack)
        MarkEnemies(owner, enemies);
}

void PathManager::RedrawLast()
{
    if (!_drawn)
        return;
    const DrawRequest last = *_drawn;
    // The checks behind DrawPath read the unit on From, so an empty hex must not get that far.
    if (last.From->IsOccupated())
        DrawPath(*last.From, last.Distance, last.Agent, *last.Owner, last.AttackDistance, last.CanAttack, last.Filter);
}

void PathManager::Clear()
{
    RemovePathPoints();
    _drawn.reset();
}

void PathManager::SetAvailableNodes(HexDestination& from, int distance, AgentType agentType, const Hexes& filter,
                                    const Hexes& hostileFilter)
{
    std::vector<const GraphNode*> excluded;
    for (const HexDestination* hex : hostileFilter)
        excluded.push_back(hex->Node());

    _nodes.clear();
    for (const ReachedNode& reached :
         _graphManager->Graph().BreadthFirstSearch(*from.Node(), distance, ReachOf(agentType), excluded)) {
        // The filter is applied to the results and not to the search, which is why filtered hexes
        // can still be crossed.
        HexDestination* hex = _graphManager->GetHex(reached.Node);
        if (hex && hex != &from && !Contains(filter, hex))
            _nodes.push_back({hex, reached.Steps});
    }
}

int PathManager::StepsTo(const HexDestination& hex) const
{
    const auto node = std::ranges::find(_nodes, &hex, &Reach::Hex);
    return node != _nodes.end() ? node->Steps : 0;
}

// HasFight is asked without a hex: one fight anywhere closes every occupied hex, while empty ones
// stay open.
bool PathManager::IsClosedByFight(const HexDestination& hex) const
{
    return hex.IsOccupated() && _fightManager->HasFight();
}

UnitActionData PathManager::Approach(HexDestination& from, HexDestination& to, bool cityAttack) const
{
    Hexes sides;
    for (const HexNeighbor* neighbor : to.HexNeighbor().Neighbors()) {
        if (StepsTo(neighbor->HexDestination()) > 0)
            sides.push_back(&neighbor->HexDestination());
    }
    // Picks the side nearest to the unit in a straight line, not the one with the fewest steps. If
    // all reachable sides are occupied, there is no action.
    HexDestination* side = NearestFree(sides, from);
    return side ? Strike(*side, to, cityAttack, StepsTo(*side)) : UnitActionData{};
}

bool PathManager::HoldsTarget(const DrawRequest& request, const HexDestination& hex) const
{
    // The order matters: Occupant is only followed once the hex is known to be occupied.
    return hex.IsOccupated() && !IsClosedByFight(hex) && !hex.Occupant()->BelongsTo(*request.Owner) &&
           CheckGroundToWaterAttack(*request.From, hex);
}

void PathManager::MarkReach(const DrawRequest& request, Color allyColor)
{
    for (const Reach& node : _nodes) {
        if (!node.Hex->IsOccupated())
            CreatePathPoint(node.Hex->RestingPosition(), SETTINGS->PathColor);
        else if (!IsClosedByFight(*node.Hex) && node.Hex->Occupant()->BelongsTo(*request.Owner))
            CreatePathPoint(node.Hex->RestingPosition(), allyColor);
    }
}

void PathManager::MarkEnemies(const Fraction& owner, const Hexes& enemies)
{
    for (const HexDestination* hex : enemies) {
        // Enemies in this state get no marker, although DrawPath has already let them block the
        // way. Each hex must be occupied, which HoldsTarget has ensured.
        if (_diplomacyManager->GetDiplomacyStatus(owner, hex->Occupant()->Owner()) != DiplomacyStatus::WarAfterPeece)
            CreatePathPoint(hex->RestingPosition(), SETTINGS->EnemyColor);
    }
}

void PathManager::CreatePathPoint(Vec3 position, Color color)
{
    SceneObject& marker = Object().CreateChild("Path Point");
    marker.SetPosition(position + UP * SETTINGS->Bias);
    _pathPoints.push_back(&marker.Add<Model>(SETTINGS->PathPointPrefab, color));
}

void PathManager::RemovePathPoints()
{
    // The list is emptied before the markers are destroyed, so PathPoints never hands out a dead
    // one.
    for (Model* marker : std::exchange(_pathPoints, {}))
        marker->Object().DestroyImmediate();
}
