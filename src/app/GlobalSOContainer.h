/*
 * Gathers pointers to the game's settings in one struct, which Instance fetches from the
 * container. The pointers start as null and are filled from outside this struct. The described
 * field list at the end lets generic code walk them by name.
 */
#pragma once

#include "engine/core/Container.h"

#include <boost/describe.hpp>

// Forward declarations are enough for pointers and spare the users of this header every settings
// header. Code that follows a pointer must include the header of that type itself. The fields
// write their types with a leading `::` because many share the name of their type, which would
// otherwise be hidden inside the struct.
struct AISettings;
struct AITechnologyOrderContainer;
struct AITypesContainer;
struct BarbariansSettings;
struct CellImprovments;
struct CitiesSettings;
struct CitiesVisualSettings;
struct DiplomacySettings;
struct EventsSettings;
struct FinalSettings;
struct FractionStatusesContainer;
struct Fractions;
struct MaintenanceRewardSettings;
struct MapsContainer;
struct MiracleSettings;
struct OfferSettings;
struct PlayersSettings;
struct SessionSettingsContainer;
struct SpySettings;
struct TechnologiesContainer;
struct TechnologyTree;
struct TimeSettings;
struct TutorialSettings;
struct UnitsContainer;
struct UnitsProgression;
struct UnitsSettings;

/// The settings hub: every asset that many parts of the game read, each in the file named after its field.
/// They are read-only, but for the state of the running session that a few of them carry.
struct GlobalSOContainer {
    static GlobalSOContainer& Instance() { return Container::Resolve<GlobalSOContainer>(); }

    ::Fractions* Cultures = nullptr;
    ::CitiesSettings* CitiesSettings = nullptr;
    ::UnitsProgression* UnitsProgression = nullptr;
    ::CitiesVisualSettings* CitiesVisualSettings = nullptr;
    ::SessionSettingsContainer* CurrentSessionSettings = nullptr;
    ::CellImprovments* CellImprovments = nullptr;
    ::UnitsContainer* UnitsContainer = nullptr;
    ::TechnologyTree* TechnologyTree = nullptr;
    ::AITypesContainer* AITypes = nullptr;
    ::AITechnologyOrderContainer* AITechnologyOrderContainer = nullptr;
    ::UnitsSettings* UnitsSettings = nullptr;
    ::AISettings* AISettings = nullptr;
    ::TimeSettings* TimeSettings = nullptr;
    ::SpySettings* SpySettings = nullptr;
    ::DiplomacySettings* DiplomacySettings = nullptr;
    ::EventsSettings* EventsSettings = nullptr;
    ::PlayersSettings* PlayersSettings = nullptr;
    ::MapsContainer* MapsContainer = nullptr;
    ::TechnologiesContainer* TechnologiesContainer = nullptr;
    ::OfferSettings* OfferSettings = nullptr;
    ::TutorialSettings* TutorialSettings = nullptr;
    ::FinalSettings* FinalSettings = nullptr;
    ::MaintenanceRewardSettings* MaintenanceRewardSettings = nullptr;
    ::BarbariansSettings* BarbariansSettings = nullptr;
    ::MiracleSettings* MiracleSettings = nullptr;
    ::FractionStatusesContainer* FractionStatusesContainer = nullptr;
};
// A new setting needs three entries: the forward declaration, the field and its name here. A field
// missing from this list still compiles but stays invisible to code that walks the description.
// The names are those of the fields, not the types: Cultures, for example, points to a Fractions.
BOOST_DESCRIBE_STRUCT(GlobalSOContainer, (),
                      (Cultures, CitiesSettings, UnitsProgression, CitiesVisualSettings, CurrentSessionSettings,
                       CellImprovments, UnitsContainer, TechnologyTree, AITypes, AITechnologyOrderContainer,
                       UnitsSettings, AISettings, TimeSettings, SpySettings, DiplomacySettings, EventsSettings,
                       PlayersSettings, MapsContainer, TechnologiesContainer, OfferSettings, TutorialSettings,
                       FinalSettings, MaintenanceRewardSettings, BarbariansSettings, MiracleSettings,
                       FractionStatusesContainer))
