/*
 * Runs the cheats that work on the selected hex, unit, city or improvement. Each tool has one
 * finder that turns the current selection into its target or null; Refresh uses it to tell the
 * page what is required, and the actions call it again before they change anything. Civilisation
 * and unit choices are indices into DevGetTool's lists, from which the dropdowns were filled.
 * Spawning, killing, health changes, giving a city and looting call Refresh afterwards, so that
 * the page matches the new state.
 */
#include "devtools/cheats/SelectionCheats.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/improvements/LootImprovmentTool.h"
#include "devtools/cheats/CheatPage.h"
#include "devtools/cheats/DevGetTool.h"
#include "interface/pause/PausePanel.h"
#include "session/turns/StepByStepManager.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/ModifiableHex.h"
#include "world/selection/SelectionInputs.h"
#include "world/units/Unit.h"
#include "world/units/UnitSelectable.h"
#include "world/units/UnitSpawner.h"

namespace {

constexpr std::array HEALTH_CHANGES{-10, -1, 10};

} // namespace

void SpawnTool::AddControls()
{
    _unitsDropdown = &_page.AddDropdown("spawnType");
    _fractionsDropdown = &_page.AddDropdown("spawnOwner");
    AddAction("cheatSpawnUnit", "Spawn", [this] { Spawn(); });
}

void SpawnTool::Refresh()
{
    _page.Require(FreeHex(), "Select a free hex first.");
    _unitsDropdown->SetOptions(_devGetTool->GetUnitOptions());
    _fractionsDropdown->SetOptions(_devGetTool->GetFractionDropdown());
}

HexDestination* SpawnTool::FreeHex() const
{
    HexDestination* hex = SelectedHex();
    return hex && !hex->IsOccupated() ? hex : nullptr;
}

void SpawnTool::Spawn()
{
    Fraction* owner = LivingChoice(*_fractionsDropdown);
    // Leaves without Refresh, so the message from LivingChoice stays on the page.
    if (!owner)
        return;
    // The hex may have been taken since the page was shown; then nothing is spawned, and Refresh
    // renews the demand for a free one.
    if (HexDestination* hex = FreeHex()) {
        const UnitType type = _devGetTool->GetUnits().at(_unitsDropdown->Value());
        _unitSpawner->Spawn(type, *hex, _unitSpawner->DefaultEuler(), *owner, nullptr, 0, 0);
    }
    Refresh();
}

void UnitTool::AddControls()
{
    for (const int change : HEALTH_CHANGES) {
        // The + flag writes the sign for gains too, so -10 and 10 give cheatHealth-10 and
        // cheatHealth+10.
        AddAction(fmt::format("cheatHealth{:+}", change), fmt::format("Health {:+}", change),
                  [this, change] { ChangeHealth(change); });
    }
    AddAction("cheatResetAction", "Act again", [this] { ResetAction(); });
    AddAction("cheatKill", "Kill", [this] { Kill(); });
}

void UnitTool::Refresh()
{
    const Unit* unit = SelectedUnit();
    _page.Require(unit, "Select a unit first.");
    if (unit)
        _page.SetMessage(unit->GetUnitInfo().Name);
}

Unit* UnitTool::SelectedUnit() const
{
    // A selected unit takes precedence over the hex. If it is dead the answer is null, without
    // falling back to whoever stands on the selected hex.
    if (const auto* selected = dynamic_cast<UnitSelectable*>(_selectionInputs->Selected()))
        return selected->GetUnit().IsDead() ? nullptr : &selected->GetUnit();
    return SelectedHex() ? SelectedHex()->Occupant() : nullptr;
}

void UnitTool::ChangeHealth(int difference)
{
    Unit* unit = SelectedUnit();
    // With no unit the result is None, which matches neither case below, so Kill is not reached
    // through a null pointer.
    const ChangeHealthAction result = unit ? unit->ApplyHealth(difference) : ChangeHealthAction::None;
    if (result == ChangeHealthAction::Die || result == ChangeHealthAction::KillBack)
        unit->Kill();
    Refresh();
}

void UnitTool::ResetAction()
{
    if (Unit* unit = SelectedUnit())
        unit->OnStepAvailable();
}

void UnitTool::Kill()
{
    if (Unit* unit = SelectedUnit())
        unit->Kill();
    Refresh();
}

void OccupateCityTool::AddControls()
{
    _fractionsDropdown = &_page.AddDropdown("cityOwner");
    AddAction("cheatGiveCity", "Give", [this] { Occupate(); });
}

void OccupateCityTool::Refresh()
{
    _page.Require(SelectedCity(), "Select a city first.");
    _fractionsDropdown->SetOptions(_devGetTool->GetFractionDropdown());
}

CityModifier* OccupateCityTool::SelectedCity() const
{
    return SelectedHex() ? SelectedHex()->ModifiableHex().AttachedCity() : nullptr;
}

void OccupateCityTool::Occupate()
{
    // Both are looked up before Unselect, which drops the selection that SelectedCity depends on.
    Fraction* owner = LivingChoice(*_fractionsDropdown);
    CityModifier* city = SelectedCity();
    if (!owner || !city)
        return;

    // The city's panel was opened for its old owner.
    _selectionInputs->Unselect();
    owner->PrivatizeCity(*city, false, false, "", true);
    Refresh();
    if (_stepByStepManager->IsStopped())
        _pausePanel->Hide();
}

void LootTool::AddControls()
{
    AddAction("cheatLootHex", "Loot", [this] { Loot(); });
}

void LootTool::Refresh()
{
    _page.Require(SelectedImprovment(), "Select an improvement first.");
}

ImprovmentModifier* LootTool::SelectedImprovment() const
{
    // Checks for a building first, so a bare hex yields null instead of an improvement with
    // nothing to loot.
    const HexDestination* hex = SelectedHex();
    return hex && hex->HexCreator().HasBuilding() ? &hex->ModifiableHex().ImprovmentModifier() : nullptr;
}

void LootTool::Loot()
{
    if (ImprovmentModifier* improvment = SelectedImprovment())
        LootImprovmentTool::Loot(*improvment);
    Refresh();
}
