#pragma once

#include "civilisations/improvements/InteractionActionType.h"
#include "engine/assets/Sprite.h"
#include "framework/audio/SoundType.h"
#include "framework/text/LocaleKey.h"
#include "world/hexes/CellType.h"
#include "world/hexes/ResourceType.h"

#include <boost/describe.hpp>

#include <array>
#include <vector>

struct HexUpgradeFeature;

/// One entry of the improvements table: a building, a wonder, or an action on a hex.
struct HexUpgrade {
    InteractionActionType BuildType = InteractionActionType::None;
    LocaleKey Name;
    LocaleKey Description;
    Sprite Icon;
    ModelName Model;
    const HexUpgradeFeature* Feature = nullptr; ///< Only a wonder has one.

    // Once per build, which for a wonder is once per stage.
    float Cost = 0;
    int Points = 0;
    int BuildIncome = 0;

    // For the city, as long as it stands.
    float PopulationImprove = 0;
    float IncomeImprove = 0;

    float LootingIncome = 0;
    int Tier = -1; ///< The badge on its button; -1 for none.

    std::vector<ResourceType> CanBuild;  ///< The resources whose actions it unlocks.
    std::vector<CellType> CanBuildCells; ///< The terrain it stands on where no resource is in the way.
    std::vector<InteractionActionType> CanBuildImprovment; ///< The buildings that it replaces.

    bool CircleIcon = false; ///< An instant action, which needs no purchase dialog.
    bool PlaySoundOnBuild = true;
    SoundType Sound = SoundType::Build;

    static constexpr std::array REQUIRED_FIELDS{"BuildType", "Icon"};

    bool IsMiracle() const { return Feature != nullptr; }
    std::string NameLocale() const { return Name.Text(); }
    std::string DescriptionLocale() const { return Description.Text(); }
};
BOOST_DESCRIBE_STRUCT(HexUpgrade, (),
                      (BuildType, Name, Description, Icon, Model, Feature, Cost, Points, BuildIncome, PopulationImprove,
                       IncomeImprove, LootingIncome, Tier, CanBuild, CanBuildCells, CanBuildImprovment, CircleIcon,
                       PlaySoundOnBuild, Sound))

using HexUpgrades = std::vector<const HexUpgrade*>;

/// The bonus for an improvement that is among those listed, and 0 for any other.
float BonusFor(const HexUpgrade& upgrade, const HexUpgrades& listed, float bonus);
