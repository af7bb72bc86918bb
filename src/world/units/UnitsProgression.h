#pragma once

#include "engine/records/SerializableDictionary.h"
#include "world/units/UnitProgressionType.h"
#include "world/units/UnitSettings.h"

#include <array>

struct FractionInfo;

/// A unit's place in its upgrade line.
struct UnitProgressionInfo {
    UnitProgressionType Type = UnitProgressionType::None;
    int Level = 0;
    int PriceToUpgrade = 0;
};

/// One level of an upgrade line.
struct UnitOfLevel {
    const UnitSettings* Settings = nullptr; ///< None for an empty line.
    int Price = 0;                          ///< Of upgrading a unit to this level.
};

/// The upgrade lines. They hold only ordinary units: a unique unit stands in for the one that it replaces.
struct UnitsProgression {
    /// The units from level 0 upward, each with the price of upgrading to it.
    using Line = SerializableDictionary<const UnitSettings*, int>;

    Line ProgressionMeleeAttack;
    Line ProgressionMeleeDefence;
    Line ProgressionCavalery;
    Line ProgressionShooters;
    Line ProgressionArtelery;
    Line ProgressionRebel;
    Line ProgressionSpy;
    Line ProgressionPriest;
    Line ProgressionShips;

    /// Every line. A unit that stands in two of them counts for the first.
    static constexpr std::array SEARCH_ORDER{
        UnitProgressionType::MeeleAttack, UnitProgressionType::MeleeDefence, UnitProgressionType::Cavalery,
        UnitProgressionType::Shooters,    UnitProgressionType::Artellery,    UnitProgressionType::Ships,
        UnitProgressionType::Rebel,       UnitProgressionType::Spy,          UnitProgressionType::Priest};

    /// Throws for None.
    const Line& LineOf(UnitProgressionType type) const;

    /// Raises the level of the unit's line to the unit's own. Levels never fall.
    void SetProgressionLevelOfUnit(const UnitSettings& unitSettings,
                                   SerializableDictionary<UnitProgressionType, int>& unitLevels) const;

    /// Throws for a unit that belongs to no line.
    UnitProgressionInfo GetProgressionInfo(UnitType unitType, const Fraction& civilization) const;

    /// A level beyond the line gives its last unit; a line not yet opened (level -1) gives none.
    UnitOfLevel GetProgressionOfLevel(UnitProgressionType type, const FractionInfo& culture, int level) const;

    /// The unit's level in the line, or -1.
    static int GetProgression(const Line& progression, UnitType unitType, const FractionInfo& culture);
};
BOOST_DESCRIBE_STRUCT(UnitsProgression, (),
                      (ProgressionMeleeAttack, ProgressionMeleeDefence, ProgressionCavalery, ProgressionShooters,
                       ProgressionArtelery, ProgressionRebel, ProgressionSpy, ProgressionPriest, ProgressionShips))
