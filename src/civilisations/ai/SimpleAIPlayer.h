#pragma once

#include "civilisations/ai/AIPlayer.h"
#include "civilisations/improvements/InteractionActionType.h"

#include <vector>

class CitiesManager;
class CityModifier;
class ImprovmentModifier;
class PlayersManager;
class TimeManager;
struct AITypeSettings;

/// Plays a computer civilisation. It has no budget: it buys until its points reach a target that follows the human's.
class SimpleAIPlayer final : public AIPlayer {
public:
    void Initialize(Fraction& civilization, ::AIType aIType, float targetPoints) override;
    void MoveStep(int stepNum) override;
    bool OfferAnswer() override;

private:
    /// A hex and what could be built on it now.
    struct BuildSite {
        ImprovmentModifier* Hex;
        std::vector<InteractionActionType> Builds;
    };

    bool IsPassive() const;
    Fraction& Human() const;
    Routine StepProcess(int stepNum);

    bool GetDiplomacyChance() const;
    void ConsiderOffer();
    void ApplyPeeceStatus();
    void ApplyEmbassyStatus();

    Routine UnitProcess(Handle<Unit> unit);
    bool OrderShip(Unit& unit);
    Task<bool> OrderLandUnit(Handle<Unit> unit);
    bool InEnemyCity(Unit& unit);
    bool Engage(Unit& unit, const Hexes& availableHexes);
    bool GoToAttackTarget(Unit& unit, const Units& unitsInRange, const Hexes& availableHexes);
    Task<bool> NeutralCity(Hexes availableHexes, Handle<Unit> unit);
    Task<bool> EnemyCityInRange(Hexes availableHexes, Handle<Unit> unit);
    Task<CityModifier*> FindNeutralCity(Handle<Unit> unit, bool canBeOccupated);
    bool MarchOn(Unit& unit, HexDestination& target, const Hexes& availableHexes);
    bool Approach(Unit& unit, HexDestination& target, Hexes availableHexes);

    void RaiseTargetPoints(int stepNum);
    Routine CitiesProcess();
    void CityProcess(CityModifier& city);
    bool HasEnemyOnTerritory(CityModifier& city);
    bool ConsiderSpareUnit(CityModifier& city);
    bool TrySpawnUnit(CityModifier& city, bool random);
    /// Lists what could be built around the city, for TryApplyImprovment to draw from.
    bool HasAvailableImprovments(const CityModifier& city);
    void TryApplyImprovment();
    bool IsWorthBuilding(InteractionActionType action, const ImprovmentModifier& hex) const;

    const AITypeSettings* _aITypeSettings = nullptr;
    int _lastPointsCompare = 0; ///< Steps in a row that it has been ahead of the human.
    std::vector<BuildSite> _availableImprovments;
    Inject<CitiesManager> _citiesManager;
    Inject<PlayersManager> _playersManager;
    Inject<TimeManager> _timeManager;
};
