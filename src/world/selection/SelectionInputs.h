#pragma once

#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "world/selection/IWorldSelectable.h"

class CameraContolller;
class HexSelectable;
class Player;
class StepByStepManager;

/// Finds what a tap has hit and keeps the selection, during the human's step only.
class SelectionInputs final : public Component, public IWorldSelectOwner {
public:
    /// Raised with what was tapped, before anything acts on the tap.
    CallbackList<IWorldSelectable&> SomeSelected;

    void Initialize();
    void OnPlayerStartStep(Player& player);
    void OnPlayerEndStep(Player& player);

    void OnTapUp(Vec2 point);
    IWorldSelectable* GetReycastSelection(Vec2 point) const;

    IWorldSelectable* Selected() const { return _selected; }
    HexSelectable* SelectedHex() const;
    void Select(IWorldSelectable& selectable) override;
    void Unselect() override;

    /// Until UnlockAll, taps select nothing.
    void LockAll();
    /// Until UnlockAll, taps select only this.
    void SetAvailableToSelect(IWorldSelectable& selectable);
    void UnlockAll() { _selectFilter = false; }

private:
    void Awake() override;
    void Start() override { Initialize(); }

    Inject<CameraContolller> _cameraContolller;
    Inject<StepByStepManager> _stepByStepManager;

    WorldSelection* _selection = nullptr;
    Handle<IWorldSelectable> _selected;
    Handle<IWorldSelectable> _availableSelect;
    bool _enableSelection = true;
    bool _selectFilter = false;
};
