/*
 * Holds the shared design data of a unit kind, which spawning copies from and the upgrade lines
 * point to.
 */
#pragma once

#include "framework/text/LocaleKey.h"
#include "world/units/UnitInfo.h"
#include "world/units/UnitTemplate.h"

/// The design of one kind of unit.
struct UnitSettings {
    LocaleKey Name;
    int Cost = 0;
    int Points = 0;
    ::UnitType UnitType = ::UnitType::None;
    LocaleKey Description;
    LocaleKey AbilityDescription; ///< What sets a culture's unique unit apart.
    UnitInfo Info;
    Sprite Render;
    Sprite MainMenuRender;
    UnitTemplate Prefab;

    // The field is named by a string, so renaming it means changing this too.
    static constexpr std::array OPTIONAL_FIELDS{"AbilityDescription"};

    // These read the text at each call and keep no copy.
    std::string NameLocale() const { return Name.Text(); }
    std::string DescriptionLocale() const { return Description.Text(); }
    std::string AbilityDescriptionLocale() const { return AbilityDescription.Text(); }
};
// Boost.Describe sees only the fields listed here, so a new field must be added.
BOOST_DESCRIBE_STRUCT(UnitSettings, (),
                      (Name, Cost, Points, UnitType, Description, AbilityDescription, Info, Render, MainMenuRender,
                       Prefab))
