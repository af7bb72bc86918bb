#pragma once

#include "civilisations/cultures/FractionType.h"
#include "engine/assets/Sprite.h"
#include "engine/maths/Color.h"
#include "framework/text/LocaleKey.h"

#include <boost/describe.hpp>

#include <array>
#include <string>
#include <vector>

struct FractionFeature;
struct TechnologyInfo;
struct UnitSettings;

/// One culture: how it looks, what it starts with and what sets it apart.
struct FractionInfo {
    FractionType CultureType = FractionType::None;
    LocaleKey Name;
    LocaleKey Description;
    const FractionFeature* Feature = nullptr;

    Sprite Icon;
    Sprite PlayerCitySprite;
    Sprite EnemyCitySprite;
    Color BorderColor;
    Color UnitsMaterial; ///< The tint of its units.
    Color UnitIconColor = WHITE;

    const UnitSettings* UniqueUnit = nullptr;
    const UnitSettings* ReplaceUnit = nullptr;            ///< The ordinary unit that the unique one stands in for.
    std::vector<const TechnologyInfo*> StartTechnologies; ///< The menu shows the first.
    float PercentageOfKillings = 0;                       ///< The share of a beaten unit's price that the winner gets.
    float MoneyFromCityOccupation = 0;
    int TechLimit = 1; ///< Technologies per turn.

    /// Sets of models, one model per level. The barbarians have two sets: free cities, then camps.
    std::vector<std::vector<ModelName>> CityModels;
    std::vector<LocaleKey> CityNames; ///< In the order in which they are given.

    static constexpr std::array REQUIRED_FIELDS{"CultureType", "Name",        "Feature",
                                                "Icon",        "BorderColor", "UnitsMaterial"};

    std::string NameLocale() const { return Name.Text(); }
    std::string DescriptionLocale() const { return Description.Text(); }
    /// The name in the border colour.
    std::string ColoredName() const;
    /// Past the end of the list, cities are numbered.
    std::string GetCityName(int num) const;
};
BOOST_DESCRIBE_STRUCT(FractionInfo, (),
                      (CultureType, Name, Description, Feature, Icon, PlayerCitySprite, EnemyCitySprite, BorderColor,
                       UnitsMaterial, UnitIconColor, UniqueUnit, ReplaceUnit, StartTechnologies, PercentageOfKillings,
                       MoneyFromCityOccupation, TechLimit, CityModels, CityNames))
