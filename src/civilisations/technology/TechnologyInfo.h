#pragma once

#include "civilisations/technology/TechnologyType.h"
#include "engine/assets/Sprite.h"
#include "framework/text/LocaleKey.h"

#include <boost/describe.hpp>

#include <array>
#include <vector>

struct HexUpgrade;
struct UnitSettings;

/// Something that a technology opens besides units and improvements, as its card shows it.
struct OpenTechInfo {
    LocaleKey Name;
    Sprite Icon;

    std::string NameLocale() const { return Name.Text(); }
};
BOOST_DESCRIBE_STRUCT(OpenTechInfo, (), (Name, Icon))

struct TechnologyInfo {
    TechnologyType Type = TechnologyType::Archery;
    LocaleKey Name{"The Name"};
    LocaleKey Description{"The Description?"};
    Sprite Icon;
    Sprite MainMenuIcon;
    Sprite Shadow; ///< Covers the node until it is available.
    int Epoch = 0;

    int StartCost = 10;
    int CityCostGrow = 10; ///< For each city after the first.
    int Points = 0;

    std::vector<const UnitSettings*> Units;
    std::vector<const HexUpgrade*> CellImprovments;
    std::vector<OpenTechInfo> Infos;

    static constexpr std::array OPTIONAL_FIELDS{"Units", "CellImprovments", "Infos"};

    std::string NameLocale() const { return Name.Text(); }
    std::string DescriptionLocale() const { return Description.Text(); }
};
BOOST_DESCRIBE_STRUCT(TechnologyInfo, (),
                      (Type, Name, Description, Icon, MainMenuIcon, Shadow, Epoch, StartCost, CityCostGrow, Points,
                       Units, CellImprovments, Infos))
