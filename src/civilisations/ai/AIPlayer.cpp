/*
 * Supplies what a computer-played step is built from. A derived class hands its routine to
 * PlayStep, which runs it, empties the lists of available unit lines and passes the turn on.
 * Within the step, UnlockTechnologiesByStep fills those lists, and the unit helpers look for
 * targets and give orders. Initialize and DrawTechnologyOrder must both have run before the first
 * unlock, which follows the civilisation and schedule pointers unchecked.
 */
#include "civilisations/ai/AIPlayer.h"

#include "civilisations/ai/AITechnologyOrder.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/IsImprovmentChecker.h"
#include "civilisations/technology/FractionProgress.h"
#include "engine/core/Random.h"
#include "framework/utilities/ListSupport.h"
#include "session/turns/StepByStepManager.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/MapCreator.h"
#include "world/movement/PathManager.h"
#include "world/units/Unit.h"

void AIPlayer::Initialize(Fraction& civilization, ::AIType aIType, float targetPoints)
{
    _civilization = &civilization;
    _aIType = aIType;
    _targetPoints = targetPoints;
}

void AIPlayer::Stop()
{
    StopAllRoutines();
}

bool AIPlayer::Roll(float chance)
{
    // The bound is inclusive: with a chance of 25, a draw of 25 passes and 25.1 fails.
    return Random::Range(0.0F, 100.0F) <= chance;
}

void AIPlayer::DrawTechnologyOrder(const TechnologyOrderPresset& presset)
{
    _technologyOrder = Random::Pick(presset.Pressets[MapCreator::CurrentMap()].Orders);
}

void AIPlayer::UnlockTechnologiesByStep(int stepNum)
{
    FractionProgress& progress = _civilization->Progress();
    // A step with no entry in the schedule unlocks nothing, but the lists below are still
    // requested.
    if (const TechnologyInfo* const* technology = _technologyOrder->TechnologiesTrun.Find(stepNum))
        progress.UnlockTechnology(**technology);
    progress.SetAvailableProgressions(_availableGroundProgressions, false);
    progress.SetAvailableProgressions(_availableWaterProgressions, true);
}

const std::vector<UnitProgressionType>& AIPlayer::AvailableProgressions(bool isWater) const
{
    return isWater ? _availableWaterProgressions : _availableGroundProgressions;
}

void AIPlayer::ClearProgressions()
{
    _availableGroundProgressions.clear();
    _availableWaterProgressions.clear();
}

void AIPlayer::PlayStep(Routine step)
{
    StartRoutine(RunThenHandOn(std::move(step)));
}

Routine AIPlayer::RunThenHandOn(Routine step)
{
    // A step that throws is reported and then treated as finished; otherwise the game would wait
    // on this player for good.
    try {
        co_await std::move(step);
    } catch (const std::exception& error) {
        Faults::Report(error.what());
    }
    // The lists hold for one step only, so they are emptied before the turn moves on.
    ClearProgressions();
    _stepByStepManager->Move(_civilization->Player());
}

std::vector<Handle<Unit>> AIPlayer::ArmyRoster() const
{
    // Handles are copied so that changes to the army's own list do not disturb the caller's loop.
    // Test each one before use.
    return {_civilization->Army().begin(), _civilization->Army().end()};
}

AIPlayer::Hexes AIPlayer::GetAvailableDestinations(Unit& unit) const
{
    // The search uses the unit's full movement points, while CanStrike works with the remaining
    // ones.
    Hexes filter{&unit.OccupatedHex()};
    return _pathManager->GetAvailableDestinations(unit.OccupatedHex(), unit.GetUnitInfo().MovmentPoints,
                                                  unit.AgentType(), *_civilization, filter);
}

void AIPlayer::SetEnemiesInRange(int range, const Unit& unit, Units& units)
{
    for (const HexNeighbor* hex : unit.OccupatedHex().HexNeighbor().GetHexesInRange(range)) {
        Unit* occupant = hex->HexDestination().Occupant();
        if (occupant && !occupant->BelongsTo(unit.Owner()))
            units.push_back(occupant);
    }
}

void AIPlayer::SetImprovmentsInDestinations(const Hexes& availableHexes, Hexes& impromvents)
{
    for (HexDestination* hex : availableHexes) {
        if (IsImprovmentChecker::Check(hex->HexCreator()))
            impromvents.push_back(hex);
    }
}

// Narrows the units in view to those that may and can be struck, then picks one at random. Of
// three in view, with two at war and one of these in reach, that one is chosen. False means no
// target or a refused order, so the caller can try something else.
bool AIPlayer::EnemyInRange(const Hexes& availableHexes, Unit& unit, const Units& unitsInRange, bool warState)
{
    Units targets;
    for (Unit* enemy : unitsInRange) {
        const bool isFairGame =
            !warState || _diplomacyManager->GetDiplomacyStatus(*_civilization, enemy->Owner()) == DiplomacyStatus::War;
        if (isFairGame && CanStrike(unit, *enemy, availableHexes))
            targets.push_back(enemy);
    }
    return !targets.empty() && unit.SetDestionation(Random::Pick(targets)->OccupatedHex());
}

bool AIPlayer::CanStrike(Unit& unit, const Unit& enemy, const Hexes& availableHexes) const
{
    // An enemy whose hex is itself a destination needs no further check. For the others the path
    // manager is asked what an order to that hex would amount to, given the attack distance, and
    // only an attack counts.
    if (Contains(availableHexes, &enemy.OccupatedHex()))
        return true;
    const UnitInfo info = unit.GetUnitInfo();
    const UnitActionData order = _pathManager->GetDestenationAction(
        unit.OccupatedHex(), enemy.OccupatedHex(), info.RemainingMovmentPoints, info.GetAttackDistance(),
        unit.AgentType(), info.CityAttack, {&unit.OccupatedHex()});
    return order.Action == UnitAction::Attack;
}

bool AIPlayer::Patruling(Unit& unit, Hexes availableHexes)
{
    // The list was taken by value, so dropping the occupied hexes leaves the caller's copy whole.
    std::erase_if(availableHexes, [](const HexDestination* hex) { return hex->IsOccupated(); });
    return !availableHexes.empty() && unit.SetDestionation(*Random::Pick(availableHexes));
}

bool AIPlayer::CanDestroyImprovment(const Unit& unit)
{
    const ModifiableHex& hex = unit.OccupatedHex().ModifiableHex();
    // Land without an owner gives false, and so does the unit's own land.
    const Fraction* landlord = hex.FractionHexModifier().Owner();
    return landlord && !unit.BelongsTo(*landlord) && IsImprovmentChecker::Check(hex.HexCreator());
}

void AIPlayer::DestroyImprovment(Unit& unit)
{
    unit.LootImprovment();
}

Until AIPlayer::WaitForUnitActionComplete(Handle<Unit> unit)
{
    // The condition is run after this function has returned, so it keeps its own handle. A unit
    // that is gone counts as finished, which ends the wait.
    return {[unit] { return !unit || !unit->PerformsAnAction(); }};
}

Routine AIPlayer::WaitForEndOfAction(Handle<Unit> unit)
{
    co_await WaitForUnitActionComplete(unit);
}
