#pragma once

#include "devtools/controls/Dropdown.h"
#include "engine/scene/Component.h"
#include "world/units/UnitType.h"

class Fraction;
class GameEvent;
class PlayersManager;
struct FractionStatus;
struct GlobalSOContainer;

/// What the cheats let one choose from. Each list of options runs parallel to its list of things.
class DevGetTool final : public Component {
public:
    /// The living, the defeated and the barbarians, as they were when first asked for.
    const std::vector<Fraction*>& GetFractions();
    std::vector<DropdownOption> GetFractionDropdown();

    std::vector<const FractionStatus*> GetStatuses() const;
    std::vector<DropdownOption> GetStatusesDropdown() const;

    std::vector<UnitType> GetUnits() const;
    std::vector<DropdownOption> GetUnitOptions() const;

    const std::vector<GameEvent*>& GetEvents() const;
    std::vector<DropdownOption> GetEventsDropdown() const;

private:
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<PlayersManager> _playersManager;

    std::vector<Fraction*> _fractions;
};
