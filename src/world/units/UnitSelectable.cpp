/*
 * Turns taps into selection and orders for one unit. OnSelected keeps the selection's owner and
 * shows what the unit can do; the next tap then comes to OnSecondSelectableSelected, which passes
 * it on as an order to a hex or to a unit. The stored owner is set only between OnSelected and
 * OnUnselected, and Unselect does nothing without it.
 */
#include "world/units/UnitSelectable.h"

#include "ports/SelectionPanelsPort.h"
#include "world/hexes/HexDestination.h"
#include "world/movement/HexAgent.h"
#include "world/movement/PathManager.h"
#include "world/selection/HexSelectable.h"
#include "world/selection/WorldSelection.h"
#include "world/units/Unit.h"

void UnitSelectable::OnSelected(IWorldSelectOwner& selectOwner, WorldSelection& selection)
{
    if (!_enableSelect) {
        selectOwner.Unselect();
        return;
    }
    _selectOwner = &selectOwner;
    selection.Set(_unit.OccupatedHex().Object());
    // Another side's unit is marked on the map, but shows no paths and no panel.
    if (!_unit.BelongsToHuman())
        return;
    // Strikes are drawn on their own only when the unit can no longer move.
    if (_unit.CheckIfPossibleToMove())
        _unit.GetHexAgent().DrawPaths();
    else if (_unit.MayAttack())
        _unit.GetHexAgent().DrawStrikes();
    _panels->ShowUnitPanel(_unit);
}

void UnitSelectable::OnUnselected(IWorldSelectOwner&)
{
    _panels->HideUnitPanel();
    _selectOwner = nullptr;
    _pathManager->Clear();
}

bool UnitSelectable::OnSecondSelectableSelected(IWorldSelectable& worldSelectable, IWorldSelectOwner& selectOwner,
                                                WorldSelection&)
{
    if (auto* hex = dynamic_cast<HexSelectable*>(&worldSelectable))
        return OrderToHex(*hex, selectOwner);
    if (auto* unit = dynamic_cast<UnitSelectable*>(&worldSelectable))
        return OrderToUnit(*unit, selectOwner);
    return true;
}

void UnitSelectable::Unselect()
{
    if (_selectOwner)
        _selectOwner->Unselect();
}

void UnitSelectable::SetSelectEnable(bool value)
{
    // The selection is dropped before the flag changes, on enabling as well as on disabling.
    Unselect();
    _enableSelect = value;
}

void UnitSelectable::OnStepComplete()
{
    if (_selectOwner)
        SetSelectEnable(false);
}

bool UnitSelectable::OrderToHex(HexSelectable& tapped, IWorldSelectOwner& selectOwner)
{
    HexDestination& hex = tapped.HexDestination();
    const bool isOccupied = hex.IsOccupated();
    // SetDestionation gives the order, so it stands last and runs only when the other checks have
    // passed. If it refuses, the tapped hex is selected instead.
    const bool isOrdered = !isOccupied && _unit.BelongsToHuman() && _unit.IsHaveAction() && _unit.SetDestionation(hex);
    selectOwner.Unselect();
    if (!isOrdered)
        selectOwner.Select(tapped);
    // Tells whether the hex was occupied, not whether the order was taken.
    return isOccupied;
}

bool UnitSelectable::OrderToUnit(UnitSelectable& tapped, IWorldSelectOwner& selectOwner)
{
    const bool isHumans = _unit.BelongsToHuman();
    if (isHumans && !tapped._unit.BelongsToHuman()) {
        // The order goes to the hex under the rival. Its result is not used: the selection ends
        // either way and the rival is not selected.
        _unit.SetDestionation(tapped._unit.OccupatedHex());
        Unselect();
        return false;
    }
    selectOwner.Unselect();
    // A second tap on a unit reaches the hex under it, and so its city.
    if (isHumans && &tapped == this)
        selectOwner.Select(_unit.OccupatedHex().HexSelectable());
    else
        selectOwner.Select(tapped);
    // True only when one of the human's units was selected and a different one of theirs was
    // tapped.
    return isHumans && &tapped != this;
}
