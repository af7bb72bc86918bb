#pragma once

#include "engine/scene/Component.h"
#include "world/selection/IWorldSelectable.h"

class HexSelectable;
class PathManager;
class SelectionPanelsPort;
class Unit;

/// Answers taps on a unit. While one of the human's units is selected, the next tap is its order.
class UnitSelectable final : public Component, public IWorldSelectable {
public:
    explicit UnitSelectable(Unit& unit) : _unit(unit) {}

    Unit& GetUnit() const { return _unit; }

    void OnSelected(IWorldSelectOwner& selectOwner, WorldSelection& selection) override;
    void OnUnselected(IWorldSelectOwner& selectOwner) override;
    bool OnSecondSelectableSelected(IWorldSelectable& worldSelectable, IWorldSelectOwner& selectOwner,
                                    WorldSelection& selection) override;

    void Unselect();
    void SetSelectEnable(bool value);
    void OnStepAvailable() { SetSelectEnable(true); }
    void OnStepComplete();

private:
    bool OrderToHex(HexSelectable& tapped, IWorldSelectOwner& selectOwner);
    bool OrderToUnit(UnitSelectable& tapped, IWorldSelectOwner& selectOwner);

    Inject<PathManager> _pathManager;
    Inject<SelectionPanelsPort> _panels;
    Unit& _unit;
    IWorldSelectOwner* _selectOwner = nullptr; ///< While it is selected.
    bool _enableSelect = true;
};
