/*
 * Plays one computer civilisation's step: units are ordered one after another, then the points
 * target is raised, technologies are unlocked, the lead over the human is counted, and cities buy
 * until the target is reached. Moves and city searches take several frames, so this work runs in
 * coroutines that hold units by handle. The target and the count of steps in the lead carry over
 * between steps, while the list of build sites lasts only from one check to the next draw. A
 * passive player does none of this and just passes its turn.
 */
#include "civilisations/ai/SimpleAIPlayer.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/AISettings.h"
#include "civilisations/ai/AITechnologyOrder.h"
#include "civilisations/cities/CitiesManager.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/diplomacy/OfferSettings.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "engine/core/Log.h"
#include "framework/utilities/ChanceUtility.h"
#include "ports/NoticesPort.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "session/turns/TimeManager.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/movement/PathManager.h"
#include "world/units/Unit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float EVEN_CHANCE = 50;
constexpr float SECONDS_BETWEEN_CITIES = 0.1F;
// Measured in a straight line; an enemy at exactly this distance is already too far.
constexpr float PURSUIT_RANGE = 100;

} // namespace

void SimpleAIPlayer::Initialize(Fraction& civilization, ::AIType aIType, float targetPoints)
{
    AIPlayer::Initialize(civilization, aIType, targetPoints);
    // Points into the shared settings and owns nothing. MoveStep and OfferAnswer read it at once,
    // so Initialize must come before them.
    _aITypeSettings = &_globalSOContainer->AITypes->AITypes[aIType];
    DrawTechnologyOrder(_globalSOContainer->AITechnologyOrderContainer->Pressets[aIType]);
}

bool SimpleAIPlayer::IsPassive() const
{
    return _aITypeSettings->AIType == ::AIType::Passive;
}

Fraction& SimpleAIPlayer::Human() const
{
    return _playersManager->Player().Fraction();
}

void SimpleAIPlayer::MoveStep(int stepNum)
{
    if (IsPassive()) {
        // The turn is handed on here because StepProcess never starts for a passive player.
        _stepByStepManager->Move(Civilization().Player());
        return;
    }
    PlayStep(StepProcess(stepNum));
    if (!_stepByStepManager->IsStopped())
        ConsiderOffer();
}

Routine SimpleAIPlayer::StepProcess(int stepNum)
{
    for (const Handle<Unit>& unit : ArmyRoster()) {
        // A unit may die or vanish while the move of an earlier one is awaited, so each handle is
        // checked just before its own turn.
        if (!unit || unit->IsDead() || !unit->IsHaveAction())
            continue;
        co_await UnitProcess(unit);
        _timeManager->SetUpSpeed();
    }

    // This must come before CitiesProcess, which stops buying at the new target.
    RaiseTargetPoints(stepNum);
    UnlockTechnologiesByStep(stepNum);
    // Three steps ahead in a row give 3, and a tie or a deficit sets it back to 0. It is counted
    // before the cities buy, so points bought in this step matter only in the next one.
    _lastPointsCompare = Civilization().PointsCount() > Human().PointsCount() ? _lastPointsCompare + 1 : 0;
    co_await CitiesProcess();
}

// Diplomacy

bool SimpleAIPlayer::OfferAnswer()
{
    return !IsPassive() && Roll(_aITypeSettings->ApplyOfferChance);
}

bool SimpleAIPlayer::GetDiplomacyChance() const
{
    return Roll(_aITypeSettings->DiplomacyChance);
}

void SimpleAIPlayer::ConsiderOffer()
{
    Fraction& self = Civilization();
    // The chance is rolled last, only when diplomacy is unlocked on both sides and there is no
    // war.
    if (!Human().Progress().DiplomacyUnlocked() || !self.IsUnlockedForPlayer() ||
        _diplomacyManager->HasWarStatus(Human(), self) || !GetDiplomacyChance())
        return;

    const OfferSettings& texts = *_globalSOContainer->OfferSettings;
    const DiplomacyObject& relation = _diplomacyManager->GetDiplomacyObject(Human(), self);
    // The roll picks one subject and does not fall back to the other: if it picks peace and peace
    // already holds, nothing is sent, even when an embassy is still missing.
    if (Roll(EVEN_CHANCE)) {
        if (relation.Status != DiplomacyStatus::Peece) {
            // The status changes only when the callback runs. It captures this player, which must
            // still exist by then.
            _notices->SendOfferNotify({texts.PeaceTableLocale(), texts.GetPeaceString(self), true,
                                       [this] { ApplyPeeceStatus(); }, nullptr, &self});
        }
    } else if (!relation.EmbassyStatus) {
        _notices->SendOfferNotify({texts.EmbassyTableLocale(), texts.GetEmbassyString(self), false,
                                   [this] { ApplyEmbassyStatus(); }, nullptr, &self});
    }
}

void SimpleAIPlayer::ApplyPeeceStatus()
{
    _diplomacyManager->ApplyPeeceStatus(Human(), Civilization());
}

void SimpleAIPlayer::ApplyEmbassyStatus()
{
    _diplomacyManager->ApplyEmbasyStatus(Human(), Civilization());
}

// Units

Routine SimpleAIPlayer::UnitProcess(Handle<Unit> unit)
{
    // Ships get their order at once, while a land unit may first wait for a city search. Without
    // an order there is no action to wait for.
    const bool isOrdered = unit->IsWater() ? OrderShip(*unit) : co_await OrderLandUnit(unit);
    if (isOrdered)
        co_await WaitForEndOfAction(unit);
}

bool SimpleAIPlayer::OrderShip(Unit& unit)
{
    const Hexes availableHexes = GetAvailableDestinations(unit);
    // Patrolling is tried only when Engage has given no order.
    return !availableHexes.empty() && (Engage(unit, availableHexes) || Patruling(unit, availableHexes));
}

Task<bool> SimpleAIPlayer::OrderLandUnit(Handle<Unit> unit)
{
    // Taking a city uses up the unit's step. The answer is false because no move was ordered, so
    // UnitProcess does not wait for one.
    if (InEnemyCity(*unit))
        co_return false;
    const Hexes availableHexes = GetAvailableDestinations(*unit);
    if (availableHexes.empty())
        co_return false;
    if (Engage(*unit, availableHexes))
        co_return true;

    // A free neutral city comes first, then one that may be occupied, then a random hex in reach.
    // Once no neutral city is left, the unit only patrols here, as Engage has already looked for a
    // fight.
    if (_citiesManager->HasNeutralCities()) {
        if (co_await NeutralCity(availableHexes, unit))
            co_return true;
        if (co_await EnemyCityInRange(availableHexes, unit))
            co_return true;
    }
    co_return Patruling(*unit, availableHexes);
}

// True only when the unit starts to take the city that it stands in; its own city or open land
// gives false.
bool SimpleAIPlayer::InEnemyCity(Unit& unit)
{
    const CityModifier* city = unit.OccupatedCity();
    if (!city || city->Owner() == &Civilization())
        return false;

    // A camp is never privatised here. The entry is reported to the hex again, and false lets the
    // unit still receive orders in this step.
    if (city->IsBarbarians()) {
        unit.OccupatedHex().OnUnitEnter(unit);
        Log::Error("ИИ Попытался захватить город вараваров, было предотвращено.");
        return false;
    }
    unit.PrivatizeCity();
    return true;
}

/// While there are free cities to take, it fights only the wars that it already has.
bool SimpleAIPlayer::Engage(Unit& unit, const Hexes& availableHexes)
{
    Units enemies;
    SetEnemiesInRange(unit.GetUnitInfo().DetectRange, unit, enemies);
    if (!CheckIfEnemiesInDetectRange(enemies))
        return false;
    // No pursuit follows in this case, so a land unit without a fight goes on to look for a city.
    if (_citiesManager->HasNeutralCities())
        return EnemyInRange(availableHexes, unit, enemies, true);
    return EnemyInRange(availableHexes, unit, enemies, false) || GoToAttackTarget(unit, enemies, availableHexes);
}

bool SimpleAIPlayer::GoToAttackTarget(Unit& unit, const Units& unitsInRange, const Hexes& availableHexes)
{
    // Nearest first, and one search of the ways for all of them.
    HexDestination& from = unit.OccupatedHex();
    std::vector<std::pair<float, HexDestination*>> enemies;
    for (const Unit* enemy : unitsInRange) {
        HexDestination& hex = enemy->OccupatedHex();
        if (const float distance = glm::distance(from.RestingPosition(), hex.RestingPosition());
            distance < PURSUIT_RANGE)
            enemies.emplace_back(distance, &hex);
    }
    std::ranges::stable_sort(enemies, {}, &std::pair<float, HexDestination*>::first);
    Hexes nearestFirst;
    std::ranges::transform(enemies, std::back_inserter(nearestFirst), &std::pair<float, HexDestination*>::second);
    // The order of the list decides. With enemies at 120, 40 and 15, the list holds 15 and 40; if
    // no way leads to the first, the one at 40 becomes the target.
    HexDestination* target = _pathManager->FirstReachable(from, nearestFirst, unit.AgentType());
    return target && Approach(unit, *target, availableHexes);
}

// The hexes and the handle are taken by value, because the coroutine is suspended during the
// search and must keep its own copies.
Task<bool> SimpleAIPlayer::NeutralCity(Hexes availableHexes, Handle<Unit> unit)
{
    const CityModifier* city = co_await FindNeutralCity(unit, false);
    // Occupation is checked again, since a unit may have entered the city after the search had
    // looked at it.
    co_return city && !city->HexDestination().IsOccupated() && MarchOn(*unit, city->HexDestination(), availableHexes);
}

Task<bool> SimpleAIPlayer::EnemyCityInRange(Hexes availableHexes, Handle<Unit> unit)
{
    if (const CityModifier* city = co_await FindNeutralCity(unit, true))
        co_return MarchOn(*unit, city->HexDestination(), availableHexes);
    // The pick needs a list that is not empty, which OrderLandUnit has checked before it gets
    // here.
    co_return unit->SetDestionation(*Random::Pick(availableHexes));
}

// All computer players share the one search in CitiesManager, and a new one stops the last. The
// result must therefore be read before another search starts. Null means that no city was found.
Task<CityModifier*> SimpleAIPlayer::FindNeutralCity(Handle<Unit> unit, bool canBeOccupated)
{
    _citiesManager->TrySetCityAsync(*unit, true, canBeOccupated);
    co_await Until{[this] { return _citiesManager->SearchIsCompleted(); }};
    co_return _citiesManager->TargetCity();
}

bool SimpleAIPlayer::MarchOn(Unit& unit, HexDestination& target, const Hexes& availableHexes)
{
    // When the city itself is refused as a destination, the unit goes to the hex in reach that is
    // nearest to it.
    return unit.SetDestionation(target) || Approach(unit, target, availableHexes);
}

bool SimpleAIPlayer::Approach(Unit& unit, HexDestination& target, Hexes availableHexes)
{
    HexDestination* nearest = PathManager::GetNearesToDestination(unit.OccupatedHex(), target, availableHexes);
    return nearest && unit.SetDestionation(*nearest);
}

// Cities

void SimpleAIPlayer::RaiseTargetPoints(int stepNum)
{
    // The game mode selects the curve that gives the share of the human's points to aim for at
    // this step.
    const bool isDomination = _globalSOContainer->CurrentSessionSettings->SelectedGameMode() == GameMode::Domination;
    const Curve& share = isDomination ? _aITypeSettings->TargetPointsDomination : _aITypeSettings->TargetPointsGlory;
    const float humanPoints = Human().PointsCount();
    const int extra = _aITypeSettings->ExtraPointsPerTrun.Value();

    const float pastTarget = _targetPoints;
    _targetPoints += static_cast<float>(extra);
    // The old target is compared, not the raised one. With a past target of 100, 5 extra, a human
    // at 150 and a share of 0.9, the new target is max(105, 135) = 135. With the human at 90 it is
    // just 105.
    if (pastTarget < humanPoints)
        _targetPoints = std::max(_targetPoints, std::trunc(humanPoints * share.Evaluate(static_cast<float>(stepNum))));

    Log::Info(
        "Player Points = {0}; Extra Point = {1}, Past Points Target = {2}; Current Points target = {3}; AIType = {4}",
        humanPoints, extra, pastTarget, _targetPoints, EnumName(AIType()));
    Log::Info("AI Point = {0};", Civilization().PointsCount());
}

Routine SimpleAIPlayer::CitiesProcess()
{
    // Each pass gives each city one chance to buy. With 3 passes and 4 cities there are at most 12
    // calls, fewer if the target is reached earlier.
    for (int pass = 0; pass < _globalSOContainer->AISettings->OneTurnCityProcessIterationsCount; ++pass) {
        // The loop runs over a copy, because the civilisation may gain or lose cities during the
        // wait below.
        for (CityModifier* city : std::vector(Civilization().Cities())) {
            if (Civilization().PointsCount() >= _targetPoints)
                co_return;
            CityProcess(*city);
            _timeManager->SetUpSpeed();
            co_await Seconds{SECONDS_BETWEEN_CITIES};
        }
    }
}

void SimpleAIPlayer::CityProcess(CityModifier& city)
{
    // Defence comes first, then the spare unit; either one ends the city's purchase for this pass.
    if (HasEnemyOnTerritory(city) || ConsiderSpareUnit(city))
        return;

    const bool canHire = city.CanSpawnUnyUnit();
    // If both an improvement and a unit are possible, an even roll decides; if only one is, it is
    // taken without a roll. The check also fills the list that TryApplyImprovment draws from, so
    // it must run right before it.
    if (HasAvailableImprovments(city) && (!canHire || Roll(EVEN_CHANCE)))
        TryApplyImprovment();
    else if (canHire)
        TrySpawnUnit(city, true);
}

/// True when it has hired a defender.
bool SimpleAIPlayer::HasEnemyOnTerritory(CityModifier& city)
{
    // Any foreign unit counts, even one of a civilisation at peace with this one.
    const auto holdsIntruder = [this](const HexNeighbor* hex) {
        const Unit* occupant = hex->HexDestination().Occupant();
        return occupant && !occupant->BelongsTo(Civilization());
    };
    // A failed purchase gives false, so the city may still buy something else in this pass.
    return city.CanSpawnUnit(&city.HexDestination()) && std::ranges::any_of(city.Territory(), holdsIntruder) &&
           TrySpawnUnit(city, false);
}

/// True when the city has spent its purchase on trying.
bool SimpleAIPlayer::ConsiderSpareUnit(CityModifier& city)
{
    // With PointsCompare at 3, two steps in the lead are not enough and the third allows the roll.
    if (static_cast<float>(_lastPointsCompare) < _aITypeSettings->PointsCompare || !city.CanSpawnUnit())
        return false;

    Log::Info("<color=green>It's time to spawm AFK Unit, Last Points Compare = {0}, City = {1}</color>",
              _lastPointsCompare, city.Name());
    const bool isWanted = ChanceUtility::ChanceOf(_aITypeSettings->AFKUnitSpawnChance);
    if (isWanted) {
        Log::Info("It's chance to spawn unit");
        if (TrySpawnUnit(city, false))
            Log::Info("AFK Spawn Unit");
    } else {
        Log::Info("No chanse to AFK SPAWN");
    }
    Log::Info("-----------");
    // The result follows the roll and not the purchase: a wanted unit that could not be bought
    // still ends the city's turn to buy.
    return isWanted;
}

bool SimpleAIPlayer::TrySpawnUnit(CityModifier& city, bool random)
{
    // Without `random` this is false at once, so defenders and spare units come from the land
    // lines.
    const bool isWater =
        random && city.CanSpawnUnitInDock() && ChanceUtility::ChanceOf(_aITypeSettings->SpawnWaterUnitChance);
    const std::vector<UnitProgressionType>& lines = AvailableProgressions(isWater);
    if (lines.empty() && isWater)
        Log::Error("No water units");
    return !lines.empty() && city.TryBuyUnitOfProgression(Random::Pick(lines));
}

bool SimpleAIPlayer::HasAvailableImprovments(const CityModifier& city)
{
    // The list is rebuilt for each city, so sites of the city before it cannot be drawn.
    _availableImprovments.clear();
    for (const HexNeighbor* hex : city.Territory()) {
        BuildSite site{&hex->ModifiableHex().ImprovmentModifier(), {}};
        for (const auto& [action, isAvailable] : site.Hex->GetAvailableActionsForBuild(Civilization())) {
            if (isAvailable && IsWorthBuilding(action, *site.Hex))
                site.Builds.push_back(action);
        }
        // Hexes without a build are left out, so both picks in TryApplyImprovment have something
        // to choose from.
        if (!site.Builds.empty())
            _availableImprovments.push_back(std::move(site));
    }
    return !_availableImprovments.empty();
}

void SimpleAIPlayer::TryApplyImprovment()
{
    // The hex is drawn first and then the build, so a hex with four builds is no likelier to be
    // drawn than a hex with one.
    const BuildSite site = Random::Pick(_availableImprovments);
    site.Hex->ApplyAction(Random::Pick(site.Builds));
}

bool SimpleAIPlayer::IsWorthBuilding(InteractionActionType action, const ImprovmentModifier& hex) const
{
    // These actions are ruled out before the lookup below, so they need no entry among the
    // upgrades.
    if (action == InteractionActionType::Remove || action == InteractionActionType::ClearResource)
        return false;
    const HexUpgrade& upgrade = *_globalSOContainer->CellImprovments->Upgrades[action];
    // A miracle is built in stages: with a BuildsCount of 3, stages 0, 1 and 2 pass and 3 does
    // not. Feature is read only for miracles.
    return !upgrade.IsMiracle() || hex.BuildStady() < upgrade.Feature->BuildsCount;
}
