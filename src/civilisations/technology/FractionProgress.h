#pragma once

#include "civilisations/technology/TechnologyType.h"
#include "engine/records/SerializableDictionary.h"
#include "engine/scene/Component.h"
#include "world/units/UnitProgressionType.h"

#include <vector>

class Fraction;
class PlayerTechnologyTree;
struct GlobalSOContainer;
struct HexUpgrade;
struct TechnologyInfo;

/// What a civilisation has learnt, and what that lets it hire, build and sail. Nothing is ever forgotten.
class FractionProgress final : public Component {
public:
    /// The level of a unit line that cannot be hired from yet.
    static constexpr int LOCKED = -1;

    CallbackList<> LimitsUpdated;
    CallbackList<const TechnologyInfo&> TechUnlocked;

    /// The human learns its culture's start technologies only when its tree is built.
    void Initialize(Fraction& civilization, const std::vector<TechnologyType>& unlockedTechnologies);

    /// Neither charges for it nor minds the limit. Before the session has started it brings no points.
    void UnlockTechnology(const TechnologyInfo& technology);
    /// In the order of learning.
    const std::vector<TechnologyType>& UnloackedTechnologies() const { return _unloackedTechnologies; }
    bool HasLearnt(TechnologyType type) const;

    bool ShallowMove() const { return HasLearnt(TechnologyType::Fishery); }
    bool SeaMove() const { return HasLearnt(TechnologyType::Sailing); }
    bool OceanMove() const { return HasLearnt(TechnologyType::Cartography); }
    bool DiplomacyUnlocked() const { return HasLearnt(TechnologyType::Diplomacy); }
    bool CheckUpgradeAvalialbe(const HexUpgrade& upgrade) const;

    /// The highest level of the line that may be hired, or LOCKED.
    int GetUnitProgression(UnitProgressionType line) const;
    bool CanUpgradeUnit(UnitProgressionType line, int level) const { return _unitLevels[line] >= level; }
    std::vector<UnitProgressionType> GetAvaialbleProgressions() const;
    /// Appends the open lines of ships, or of land units, to what the list already holds.
    void SetAvailableProgressions(std::vector<UnitProgressionType>& lines, bool isWater) const;

    int TechLimitPerTurn() const { return _techLimitPerTurn; }
    /// How many have been learnt in this step: it counts up.
    int TechLimitLeft() const { return _techLimitLeft; }
    bool OutOfLimits() const { return _techLimitLeft >= _techLimitPerTurn; }
    void UpdateLimits();
    void ResetLimits();

private:
    void OpenImprovements(const TechnologyInfo& technology);

    Fraction* _civilization = nullptr;
    std::vector<TechnologyType> _unloackedTechnologies;
    SerializableDictionary<UnitProgressionType, int> _unitLevels;
    std::vector<const HexUpgrade*> _hexUpgrades;
    int _techLimitPerTurn = 1;
    int _techLimitLeft = 0;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<PlayerTechnologyTree> _playerTechnologyTree;
};
