/*
 * Supplies the choices for the cheats' dropdowns: civilisations, statuses, unit types and events.
 * Every option list is mapped one to one, in order, from the matching getter's list, so the index
 * a dropdown returns can be used directly on that list. Civilisations are gathered once and kept,
 * while statuses and unit types are collected again on each call.
 */
#include "devtools/cheats/DevGetTool.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/statuses/FractionStatus.h"
#include "session/events/EventsSettings.h"
#include "session/turns/PlayersManager.h"
#include "world/units/UnitsContainer.h"

namespace {

template <class Thing, class Describe>
std::vector<DropdownOption> OptionsOf(const std::vector<Thing>& things, Describe describe)
{
    std::vector<DropdownOption> options;
    std::ranges::transform(things, std::back_inserter(options), describe);
    return options;
}

} // namespace

const std::vector<Fraction*>& DevGetTool::GetFractions()
{
    // Filled on the first call and not touched afterwards, so indices already shown in a dropdown
    // keep their meaning when a civilisation is defeated later. With three living and one defeated
    // at that moment, the barbarians sit at index 4.
    if (_fractions.empty()) {
        _fractions = _playersManager->Fractions();
        std::ranges::copy(_playersManager->DefeetedFractions(), std::back_inserter(_fractions));
        _fractions.push_back(&_playersManager->Neutral().Fraction());
    }
    return _fractions;
}

std::vector<DropdownOption> DevGetTool::GetFractionDropdown()
{
    return OptionsOf(GetFractions(), [](const Fraction* civilization) {
        return DropdownOption{civilization->Culture().NameLocale(), civilization->Culture().Icon};
    });
}

std::vector<const FractionStatus*> DevGetTool::GetStatuses() const
{
    std::vector<const FractionStatus*> statuses;
    for (const auto& [type, status] : _globalSOContainer->FractionStatusesContainer->Statuses)
        statuses.push_back(status);
    return statuses;
}

std::vector<DropdownOption> DevGetTool::GetStatusesDropdown() const
{
    return OptionsOf(GetStatuses(), [](const FractionStatus* status) {
        return DropdownOption{status->NameLocale(), status->Icon};
    });
}

std::vector<UnitType> DevGetTool::GetUnits() const
{
    std::vector<UnitType> types = _globalSOContainer->UnitsContainer->Units.Keys();
    // A fixed order keeps an index from GetUnitOptions valid for a later GetUnits call, whatever
    // order Keys() gives.
    std::ranges::sort(types);
    return types;
}

std::vector<DropdownOption> DevGetTool::GetUnitOptions() const
{
    return OptionsOf(GetUnits(), [this](UnitType type) {
        const UnitSettings& unit = *_globalSOContainer->UnitsContainer->Units[type];
        return DropdownOption{unit.NameLocale(), unit.Render};
    });
}

const std::vector<GameEvent*>& DevGetTool::GetEvents() const
{
    return _globalSOContainer->EventsSettings->AllEvents;
}

std::vector<DropdownOption> DevGetTool::GetEventsDropdown() const
{
    return OptionsOf(GetEvents(), [](const GameEvent* event) {
        return DropdownOption{Assets::NameOf(event), event->EventIcon()};
    });
}
