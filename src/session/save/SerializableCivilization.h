#pragma once

#include "civilisations/ai/AIType.h"
#include "civilisations/cultures/FractionType.h"
#include "civilisations/statuses/FractionStatusData.h"
#include "civilisations/technology/TechnologyType.h"
#include "engine/records/SerializableDictionary.h"

#include <array>
#include <string>
#include <vector>

class CityModifier;

/// A city in the save. One with an empty HexID stands for no city.
struct SerializableCity {
    std::vector<std::string> Units;     ///< The IDs of its army.
    std::vector<std::string> Territory; ///< Hex IDs.
    std::string HexID;
    std::string Name;
    bool IsBarbarians = false;
    /// What a world event or an invasion has done to the income that the human's next step pays.
    float IncomeMultiplier = 1;
    bool IsIncomeFrozen = false;

    static constexpr std::array LATER_FIELDS{"IncomeMultiplier", "IsIncomeFrozen"};

    static SerializableCity Of(const CityModifier& city);
};
BOOST_DESCRIBE_STRUCT(SerializableCity, (),
                      (Units, Territory, HexID, Name, IsBarbarians, IncomeMultiplier, IsIncomeFrozen))

/// A civilisation in the save. The rest of the file refers to it by its culture.
struct SerializableCivilization {
    std::string Name;
    ::AIType AIType = ::AIType::None;
    FractionType CultureType = FractionType::None;
    std::vector<SerializableCity> Cities; ///< The capital among them.
    std::vector<TechnologyType> UnlockedTechnologies;
    SerializableDictionary<FractionStatusType, FractionStatusData> Statuses;
    float GoldCount = 0;
    float PointsCount = 0;
    float TargetPointsCount = 0;
    bool IsPlayer = false;
    SerializableCity Capital;
    int CitiesNamesCount = 0;
    bool IsUnlockedForPlayer = false;
    bool NextUnitIsFree = false;
    bool NextTechIsFree = false;
    bool NextBuildingIsFree = false;
};
BOOST_DESCRIBE_STRUCT(SerializableCivilization, (),
                      (Name, AIType, CultureType, Cities, UnlockedTechnologies, Statuses, GoldCount, PointsCount,
                       TargetPointsCount, IsPlayer, Capital, CitiesNamesCount, IsUnlockedForPlayer, NextUnitIsFree,
                       NextTechIsFree, NextBuildingIsFree))
