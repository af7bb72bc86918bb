#pragma once

#include "civilisations/ai/AIType.h"
#include "engine/scene/Component.h"
#include "world/units/UnitProgressionType.h"

#include <vector>

class DiplomacyManager;
class Fraction;
struct GlobalSOContainer;
class HexDestination;
class NoticesPort;
class PathManager;
class StepByStepManager;
class Unit;
struct AITechnologyOrder;
struct TechnologyOrderPresset;

/// What the computer civilisations and the barbarians have in common: a technology schedule, and ways to use a unit.
class AIPlayer : public Component {
public:
    /// Runs before the civilisation itself is initialised.
    virtual void Initialize(Fraction& civilization, ::AIType aIType, float targetPoints);
    /// Plays the whole step and then hands the turn on.
    virtual void MoveStep(int stepNum) = 0;
    /// Whether it accepts the human's offer of peace or an embassy.
    virtual bool OfferAnswer() = 0;
    virtual void Stop();

    /// Learns what the schedule gives for the step, and lists the unit lines that may be bought in it.
    void UnlockTechnologiesByStep(int stepNum);

    ::AIType AIType() const { return _aIType; }
    float TagetPointsCount() const { return _targetPoints; }

protected:
    using Hexes = std::vector<HexDestination*>;
    using Units = std::vector<Unit*>;

    /// A percentage roll that 100 always passes.
    static bool Roll(float chance);

    Fraction& Civilization() const { return *_civilization; }
    void DrawTechnologyOrder(const TechnologyOrderPresset& presset);

    /// Runs the routine and then hands the turn on, even if an exception ended it.
    void PlayStep(Routine step);
    /// The army as it is now, for a walk during which units may die.
    std::vector<Handle<Unit>> ArmyRoster() const;
    const std::vector<UnitProgressionType>& AvailableProgressions(bool isWater) const;

    Hexes GetAvailableDestinations(Unit& unit) const;
    /// Appends the units of every other civilisation, whatever the relation.
    static void SetEnemiesInRange(int range, const Unit& unit, Units& units);
    static bool CheckIfEnemiesInDetectRange(const Units& unitsInRange) { return !unitsInRange.empty(); }
    /// Appends the hexes that carry an improvement.
    static void SetImprovmentsInDestinations(const Hexes& availableHexes, Hexes& impromvents);

    /// Attacks one of the enemies that are in reach; with `warState`, only one that it is at war with.
    bool EnemyInRange(const Hexes& availableHexes, Unit& unit, const Units& unitsInRange, bool warState);
    /// Walks to any free hex.
    static bool Patruling(Unit& unit, Hexes availableHexes);
    static bool CanDestroyImprovment(const Unit& unit);
    static void DestroyImprovment(Unit& unit);
    static Until WaitForUnitActionComplete(Handle<Unit> unit);
    static Routine WaitForEndOfAction(Handle<Unit> unit);

    float _targetPoints = 0;
    Inject<DiplomacyManager> _diplomacyManager;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<NoticesPort> _notices;
    Inject<PathManager> _pathManager;
    Inject<StepByStepManager> _stepByStepManager;

private:
    Routine RunThenHandOn(Routine step);
    void ClearProgressions();
    bool CanStrike(Unit& unit, const Unit& enemy, const Hexes& availableHexes) const;

    Fraction* _civilization = nullptr;
    ::AIType _aIType = ::AIType::None;
    const AITechnologyOrder* _technologyOrder = nullptr;
    std::vector<UnitProgressionType> _availableGroundProgressions;
    std::vector<UnitProgressionType> _availableWaterProgressions;
};
