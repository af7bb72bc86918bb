/*
 * Casts a ray for each tap and keeps what is selected. A tap passes the step check and the filter,
 * is announced through SomeSelected, and then goes to the current selection, which may handle it;
 * otherwise Select takes the new object. The turn manager's events open and close selection for
 * the human.
 */
#include "world/selection/SelectionInputs.h"

#include "civilisations/fraction/Player.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/Camera.h"
#include "engine/physics/Collider.h"
#include "session/turns/StepByStepManager.h"
#include "world/camera/CameraContolller.h"
#include "world/selection/HexSelectable.h"
#include "world/selection/WorldSelection.h"

namespace {

struct SelectionInputsSettings {
    std::vector<int> SelectionLayers;
    float MaxDistance = 0;

    std::uint32_t LayerMask() const
    {
        // Layers 6 and 7 give 64 + 128 = 192.
        std::uint32_t mask = 0;
        for (const int layer : SelectionLayers)
            mask |= 1U << layer;
        return mask;
    }
};
BOOST_DESCRIBE_STRUCT(SelectionInputsSettings, (), (SelectionLayers, MaxDistance))

const Tuning<SelectionInputsSettings> SETTINGS("scene/SelectionInputs");

Handle<IWorldSelectable> HandleOf(IWorldSelectable& selectable)
{
    // The selectable must also be a Component, or the cast throws; its life is what the handle
    // follows.
    return {selectable, dynamic_cast<Component&>(selectable).GetLife()};
}

} // namespace

void SelectionInputs::Awake()
{
    _selection = &Object().CreateChild("Marker").Add<WorldSelection>();
}

void SelectionInputs::Initialize()
{
    _stepByStepManager->PlayerEndStep.Subscribe(*this, &SelectionInputs::OnPlayerEndStep);
    _stepByStepManager->BeforePlayerStartStep.Subscribe(*this, &SelectionInputs::OnPlayerStartStep);
}

void SelectionInputs::OnPlayerStartStep(Player& player)
{
    if (player.IsPlayer())
        _enableSelection = true;
}

void SelectionInputs::OnPlayerEndStep(Player& player)
{
    // The selection is dropped at the end of any player's step, but only the human's end closes it
    // to taps.
    Unselect();
    if (player.IsPlayer())
        _enableSelection = false;
}

void SelectionInputs::OnTapUp(Vec2 point)
{
    if (!_enableSelection)
        return;
    IWorldSelectable* hit = GetReycastSelection(point);
    // After LockAll the available handle is empty, so no hit can match it.
    if (!hit || (_selectFilter && hit != _availableSelect))
        return;

    SomeSelected.Raise(*hit);
    // What is selected decides what a second tap means, and may have dealt with it altogether.
    if (_selected && (!_selected->OnSecondSelectableSelected(*hit, *this, *_selection) || !_selected))
        return;
    Select(*hit);
}

IWorldSelectable* SelectionInputs::GetReycastSelection(Vec2 point) const
{
    const Ray ray = _cameraContolller->Camera().ScreenToRay(point);
    const Collider* collider = Collider::Raycast(ray, SETTINGS->MaxDistance, SETTINGS->LayerMask());
    return collider ? collider->Object().Get<IWorldSelectable>() : nullptr;
}

HexSelectable* SelectionInputs::SelectedHex() const
{
    return dynamic_cast<HexSelectable*>(Selected());
}

void SelectionInputs::Select(IWorldSelectable& selectable)
{
    // Set first, so that OnSelected already sees the new selection. The former one isn't told;
    // whoever replaces it calls Unselect beforehand, as HexSelectable does.
    _selected = HandleOf(selectable);
    selectable.OnSelected(*this, *_selection);
}

void SelectionInputs::Unselect()
{
    if (_selected)
        _selected->OnUnselected(*this);
    _selected = nullptr;
    _selection->SetActive(false);
}

void SelectionInputs::LockAll()
{
    _selectFilter = true;
    _availableSelect = nullptr;
}

void SelectionInputs::SetAvailableToSelect(IWorldSelectable& selectable)
{
    _selectFilter = true;
    _availableSelect = HandleOf(selectable);
}
