#pragma once

#include "devtools/cheats/CheatTool.h"

class CityModifier;
class ImprovmentModifier;
class PausePanel;
class Unit;
class UnitSpawner;

// The cheats that act on what is selected. The world goes on behind the pause screen, so each looks again as it acts.

/// Puts a unit on the selected hex, free of charge.
class SpawnTool final : public CheatTool {
public:
    using CheatTool::CheatTool;

    void Spawn();

private:
    void AddControls() override;
    void Refresh() override;
    HexDestination* FreeHex() const;

    Inject<UnitSpawner> _unitSpawner;

    Dropdown* _unitsDropdown = nullptr;
    Dropdown* _fractionsDropdown = nullptr;
};

/// Heals, wounds, refreshes or kills the selected unit.
class UnitTool final : public CheatTool {
public:
    using CheatTool::CheatTool;

    void ChangeHealth(int difference);
    void ResetAction();
    void Kill();

private:
    void AddControls() override;
    void Refresh() override;
    Unit* SelectedUnit() const;
};

/// Gives the selected city to any civilisation.
class OccupateCityTool final : public CheatTool {
public:
    using CheatTool::CheatTool;

    void Occupate();

private:
    void AddControls() override;
    void Refresh() override;
    CityModifier* SelectedCity() const;

    Inject<PausePanel> _pausePanel;

    Dropdown* _fractionsDropdown = nullptr;
};

/// Wrecks the selected improvement.
class LootTool final : public CheatTool {
public:
    using CheatTool::CheatTool;

    void Loot();

private:
    void AddControls() override;
    void Refresh() override;
    ImprovmentModifier* SelectedImprovment() const;
};
