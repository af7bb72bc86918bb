/*
 * Picks orders for the human's army one unit at a time: capture the foreign city it stands in,
 * else attack, else walk toward a goal, else step off a city centre. A goal is the known hex whose
 * worth exceeds the steps to it by the most. Goals are kept as claims until the next CommandArmy,
 * so units that act early steer later ones elsewhere. Hands returns when an order is over, so the
 * next decision reads the world as that order left it.
 */
#include "autoplay/General.h"

#include "autoplay/Hands.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/Fraction.h"
#include "framework/utilities/ListSupport.h"
#include "session/turns/StepByStepManager.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/movement/PathManager.h"
#include "world/units/Unit.h"

namespace {

// What each kind of goal is worth, in steps.
constexpr int INTRUDER = 64;
// Steps are taken off, so a free city 10 steps away, 62 - 10 = 52, loses to a camp next door, 54 -
// 1 = 53.
constexpr int FREE_CITY = 62;
constexpr int ENEMY_CITY = 56;
constexpr int CAMP = 54;
constexpr int RUINS = 51;
constexpr int UNEXPLORED = 50;

constexpr int ARMY_FOR_CONQUEST = 5;
constexpr int WATCHED_RINGS = 3;
/// A walk that uncovers something may be followed by another, or by an attack.
constexpr int ORDERS_PER_UNIT = 3;

int HealthOf(const Unit& unit)
{
    return unit.GetUnitInfo().CurrentHealth;
}

/// Kills come first, then whoever stands in a city, then the weakest.
int AppealOf(const Unit& attacker, const Unit& target)
{
    // Health is subtracted, so the tiers hold while it stays below 100: a kill of 30 health scores
    // 170, a survivor of 60 in a city 40, one of 20 in the open -20.
    const bool kills = attacker.GetUnitInfo().GetAttackDamage() >= HealthOf(target);
    return (kills ? 200 : 0) + (target.OccupatedCity() ? 100 : 0) - HealthOf(target);
}

bool IsSuicide(const Unit& attacker, const Unit& target)
{
    const UnitInfo info = attacker.GetUnitInfo();
    // With AttackBack, 10 health and 15 damage, attacking a unit of 20 health that deals 10 is
    // ruled out. At 15 health the target would die, and is allowed.
    return info.AttackBack && info.GetAttackDamage() < HealthOf(target) &&
           target.GetUnitInfo().GetAttackDamage() >= info.CurrentHealth;
}

} // namespace

void General::CommandArmy()
{
    _claims.clear();
    _isStranded = false;

    // Those who shoot go first, so that the others finish the wounded and step into their places.
    std::vector<Handle<Unit>> army(_human.Army().begin(), _human.Army().end());
    std::ranges::stable_partition(army,
                                  [](const Unit* unit) { return unit->GetUnitInfo().AttackType == AttackType::Range; });
    // Walks a copy, so that changes to the army's own list during an order do not upset the loop.
    // The handle is checked anew before each order.
    for (const Handle<Unit>& unit : army) {
        for (int order = 0; order < ORDERS_PER_UNIT && !Container::Resolve<StepByStepManager>().IsStopped(); ++order) {
            if (!unit || unit->IsDead())
                break;
            // A walk that spent every point still leaves the strike from where it ended.
            if (!unit->IsHaveAction()) {
                TryAttack(*unit);
                break;
            }
            if (!Command(*unit))
                break;
        }
    }
}

bool General::Command(Unit& unit)
{
    const CityModifier* city = unit.OccupatedCity();
    if (city && city->Owner() != &_human) {
        // A city is taken by a unit that has stood in it since the step before.
        if (unit.CanDoAction())
            _hands.Capture(unit);
        // False even after a capture, so that the unit gets no further order and stays put.
        return false;
    }
    return TryAttack(unit) || TryAdvance(unit) || LeaveCityCentre(unit);
}

bool General::TryAttack(Unit& unit)
{
    if (!unit.MayAttack())
        return false;

    const UnitInfo info = unit.GetUnitInfo();
    HexDestination& from = unit.OccupatedHex();
    const Unit* best = nullptr;
    // A wide net, the larger of the two ranges. The path query below decides whether the target
    // can be struck.
    for (const Unit* target :
         _world.StrangersNear(from, std::max(info.RemainingMovmentPoints, info.GetAttackDistance()))) {
        if (!IsEnemy(target->Owner()) || IsSuicide(unit, *target) ||
            (best && AppealOf(unit, *target) <= AppealOf(unit, *best)))
            continue;
        const UnitActionData order =
            _paths->GetDestenationAction(from, target->OccupatedHex(), info.RemainingMovmentPoints,
                                         info.GetAttackDistance(), unit.AgentType(), info.CityAttack, {&from});
        if (order.Action == UnitAction::Attack)
            best = target;
    }
    if (best)
        _hands.Order(unit, best->OccupatedHex());
    // Compares the pointer without reading through it, since the target may have died in the
    // attack.
    return best != nullptr;
}

bool General::TryAdvance(Unit& unit)
{
    HexDestination* goal = ChooseGoal(unit);
    _isStranded |= !goal;
    if (!goal)
        return false;

    // Measured from the goal, so that one search gives the steps left from the hexes where the
    // unit might stop. From 6 steps away, with open hexes at 5 and 4, it goes to 4; with none
    // nearer it stays and returns false.
    const KnownWorld::Walk walk = _world.WalkFrom(*goal);
    HexDestination* best = &unit.OccupatedHex();
    for (HexDestination* hex : OpenHexes(unit)) {
        if (walk.Steps.contains(hex) && (!walk.Steps.contains(best) || walk.Steps.at(hex) < walk.Steps.at(best)))
            best = hex;
    }
    if (best == &unit.OccupatedHex())
        return false;
    _hands.Order(unit, *best);
    return true;
}

/// A city hires only onto an empty centre. One that is threatened keeps its guard.
bool General::LeaveCityCentre(Unit& unit)
{
    if (!unit.OccupatedCity() || ThreatTo(unit.OccupatedHex()) > 0)
        return false;
    const KnownWorld::Hexes hexes = OpenHexes(unit);
    const auto land = std::ranges::find_if(hexes, &HexDestination::CanHaveGroundUnit);
    if (land != hexes.end())
        _hands.Order(unit, **land);
    return false;
}

HexDestination* General::ChooseGoal(const Unit& unit)
{
    // Its claim from an earlier order would otherwise count against itself.
    std::erase_if(_claims, [&unit](const Claim& claim) { return claim.By == &unit; });

    const KnownWorld::Walk walk = _world.WalkFrom(unit.OccupatedHex());
    HexDestination* goal = nullptr;
    int best = 0;
    for (HexDestination* hex : walk.Reached) {
        const int worth = Allure(*hex) - walk.Steps.at(hex);
        // Worth must beat 0, so fog on land 50 or more steps off is ignored. Hexes come nearest
        // first, and a tie keeps the earlier one.
        if (worth > best && hex != &unit.OccupatedHex()) {
            best = worth;
            goal = hex;
        }
    }
    if (goal)
        _claims.push_back({&unit, goal});
    return goal;
}

// The first case that fits decides. A city that is the human's own, or belongs to no enemy, falls
// through to the ruins and fog tests.
int General::Allure(const HexDestination& hex) const
{
    const Unit* occupant = hex.Occupant();
    const bool isHeldByEnemy = occupant && !occupant->BelongsToHuman() && IsEnemy(occupant->Owner());
    if (occupant && !isHeldByEnemy)
        return 0;
    if (isHeldByEnemy && !hex.IsWater() && hex.ModifiableHex().FractionHexModifier().Owner() == &_human)
        return IsClaimed(hex, 0, 3) ? 0 : INTRUDER;

    if (const CityModifier* city = hex.ModifiableHex().AttachedCity()) {
        if (city->IsBarbarians())
            return IsClaimed(hex, 0, 2) ? 0 : CAMP;
        if (city->Owner()->IsNeutral())
            return IsClaimed(hex, 0, 1) ? 0 : FREE_CITY;
        // No limit on claims here, so the whole army may converge on one city.
        if (city->Owner() != &_human && IsEnemy(*city->Owner()))
            return ENEMY_CITY;
    }
    if (hex.HexCreator().BuildingType() == InteractionActionType::Ruins)
        return IsClaimed(hex, 0, 1) ? 0 : RUINS;
    // One scout is enough for 3 rings around. Fog at sea is worth 47, as if it were 3 steps
    // farther off.
    if (!KnownWorld::BordersFog(hex) || IsClaimed(hex, WATCHED_RINGS, 1))
        return 0;
    return hex.IsWater() ? UNEXPLORED - WATCHED_RINGS : UNEXPLORED;
}

bool General::IsClaimed(const HexDestination& hex, int rings, int byUnits) const
{
    const std::vector<HexNeighbor*> area = hex.HexNeighbor().GetHexesInRange(rings);
    return std::ranges::count_if(
               _claims, [&](const Claim& claim) { return Contains(area, &claim.Goal->HexNeighbor()); }) >= byUnits;
}

KnownWorld::Hexes General::OpenHexes(Unit& unit) const
{
    const UnitInfo info = unit.GetUnitInfo();
    HexDestination& from = unit.OccupatedHex();
    KnownWorld::Hexes filter{&from};
    KnownWorld::Hexes hexes =
        _paths->GetAvailableDestinations(from, info.RemainingMovmentPoints, unit.AgentType(), _human, filter);
    std::erase_if(hexes, [&](HexDestination* hex) {
        const CityModifier* city = hex->ModifiableHex().AttachedCity();
        if (!KnownWorld::IsKnown(*hex) || hex->IsOccupated() ||
            (city && city->Owner() != &_human && !IsEnemy(*city->Owner())))
            return true;
        return _paths
                   ->GetDestenationAction(from, *hex, info.RemainingMovmentPoints, info.GetAttackDistance(),
                                          unit.AgentType(), info.CityAttack, {&from})
                   .Action != UnitAction::Move;
    });
    return hexes;
}

bool General::IsEnemy(const Fraction& other) const
{
    const DiplomacyStatus status = _diplomacy->GetDiplomacyStatus(_human, other);
    // Read anew on every call: a conqueror's fifth unit turns neutrals into targets, and its loss
    // ends that again.
    const bool seeksWar = _isConqueror && std::ssize(_human.Army()) >= ARMY_FOR_CONQUEST;
    return status == DiplomacyStatus::War || (status == DiplomacyStatus::Neutral && seeksWar);
}

int General::ThreatTo(const HexDestination& hex) const
{
    const std::vector<Unit*> strangers = _world.StrangersNear(hex, WATCHED_RINGS);
    // Counts war status and not IsEnemy, so neutrals that a conqueror means to attack do not raise
    // the guard.
    return static_cast<int>(std::ranges::count_if(
        strangers, [this](const Unit* unit) { return _diplomacy->HasWarStatus(_human, unit->Owner()); }));
}

int General::WantedArmy() const
{
    // With 3 cities and 2 enemies near one of them, a conqueror wants 1 + 6 + 2 = 9 units,
    // otherwise 1 + 3 + 2 = 6. An enemy near two cities counts twice.
    int wanted = 1 + _human.CitiesCount() * (_isConqueror ? 2 : 1);
    for (const CityModifier* city : _human.Cities())
        wanted += ThreatTo(city->HexDestination());
    return wanted;
}
