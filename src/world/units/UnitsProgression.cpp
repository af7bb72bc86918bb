/*
 * Finds where a unit stands in the upgrade lines, and which unit a line offers at a level. A level
 * is an index into a line, and lines are searched in SEARCH_ORDER, so the first match wins. Unique
 * units are not listed: lookups by type turn them into the unit they replace, and
 * GetProgressionOfLevel turns the listed unit back into the unique one.
 */
#include "world/units/UnitsProgression.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cultures/Fractions.h"
#include "civilisations/fraction/Fraction.h"
#include "world/units/UnitSettings.h"

namespace {

bool IsUniqueUnitOf(const FractionInfo& culture, UnitType unitType)
{
    // Both pointers are required, because GetProgression reads ReplaceUnit without a check of its
    // own once this is true.
    return culture.UniqueUnit && culture.ReplaceUnit && culture.UniqueUnit->UnitType == unitType;
}

/// A converted unit may be the unique unit of another culture than its owner's.
const FractionInfo& HomeCultureOf(UnitType unitType, const FractionInfo& owners)
{
    // The owner's culture is kept when the unit is its own unique unit, or no culture's at all.
    for (const auto& [type, culture] : GlobalSOContainer::Instance().Cultures->CulturesContainer) {
        if (IsUniqueUnitOf(*culture, unitType) && !IsUniqueUnitOf(owners, unitType))
            return *culture;
    }
    return owners;
}

} // namespace

const UnitsProgression::Line& UnitsProgression::LineOf(UnitProgressionType type) const
{
    // There is no default case, so a compiler can warn about a line that is not handled.
    switch (type) {
    case UnitProgressionType::MeeleAttack: return ProgressionMeleeAttack;
    case UnitProgressionType::MeleeDefence: return ProgressionMeleeDefence;
    case UnitProgressionType::Shooters: return ProgressionShooters;
    case UnitProgressionType::Cavalery: return ProgressionCavalery;
    case UnitProgressionType::Artellery: return ProgressionArtelery;
    case UnitProgressionType::Ships: return ProgressionShips;
    case UnitProgressionType::Rebel: return ProgressionRebel;
    case UnitProgressionType::Spy: return ProgressionSpy;
    case UnitProgressionType::Priest: return ProgressionPriest;
    case UnitProgressionType::None: break;
    }
    throw std::invalid_argument(fmt::format("{0} no implemented to UnitsProgression", EnumName(type)));
}

void UnitsProgression::SetProgressionLevelOfUnit(const UnitSettings& unitSettings,
                                                 SerializableDictionary<UnitProgressionType, int>& unitLevels) const
{
    for (const UnitProgressionType type : SEARCH_ORDER) {
        const Line& line = LineOf(type);
        for (int level = 0; level < line.Count(); ++level) {
            // Settings are compared by address, not by type. A unit that is in no line, such as a
            // unique one, changes nothing.
            if (line.KeyAt(level) == &unitSettings) {
                // A line at level 2 stays at 2 when a unit of level 1 is passed.
                unitLevels[type] = std::max(unitLevels[type], level);
                return;
            }
        }
    }
}

UnitProgressionInfo UnitsProgression::GetProgressionInfo(UnitType unitType, const Fraction& civilization) const
{
    const FractionInfo& culture = HomeCultureOf(unitType, civilization.Culture());
    for (const UnitProgressionType type : SEARCH_ORDER) {
        // A level of -1 means the unit is not in this line, and the search goes on to the next.
        if (const int level = GetProgression(LineOf(type), unitType, culture); level >= 0)
            return {type, level, LineOf(type).ValueAt(level)};
    }
    throw std::invalid_argument(fmt::format("Not implemented {0} to some progression", EnumName(unitType)));
}

UnitOfLevel UnitsProgression::GetProgressionOfLevel(UnitProgressionType type, const FractionInfo& culture,
                                                    int level) const
{
    const Line& line = LineOf(type);
    // A line that its owner has not opened yet stands at level -1, and has no unit to offer.
    if (line.IsEmpty() || level < 0)
        return {};
    // In a line of three units, level 5 becomes index 2.
    const int listed = std::min(level, line.Count() - 1);
    // The unique unit is offered only at the exact level of the unit it replaces; a level cut down
    // to the end of the line gives the listed unit. The price is the listed unit's in both cases.
    const bool isReplaced = listed == level && culture.UniqueUnit && line.KeyAt(listed) == culture.ReplaceUnit;
    return {isReplaced ? culture.UniqueUnit : line.KeyAt(listed), line.ValueAt(listed)};
}

int UnitsProgression::GetProgression(const Line& progression, UnitType unitType, const FractionInfo& culture)
{
    // A unique unit is looked up under the type it replaces, and so shares its level.
    const UnitType listed = IsUniqueUnitOf(culture, unitType) ? culture.ReplaceUnit->UnitType : unitType;
    for (int level = 0; level < progression.Count(); ++level) {
        if (progression.KeyAt(level)->UnitType == listed)
            return level;
    }
    return -1;
}
