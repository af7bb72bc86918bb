#pragma once

#include "engine/core/Container.h"
#include "engine/core/Handle.h"

#include <vector>

class CameraContolller;
class CityModifier;
class Fraction;
class SelectionInputs;
class StepByStepManager;
class Unit;
struct GlobalSOContainer;

enum class PendingActivityType { None, Unavailable, City, Unit };

/// The human's units and cities that can still do something in this step and have not been visited yet.
class PendingActivities : public Mortal {
public:
    void Initialize(Fraction& human);

    PendingActivityType GetNext() const;
    bool HasActions() const { return GetNext() != PendingActivityType::None; }

    /// Takes the camera and the selection to the next unit, or else to the next city.
    void MoveNext();
    void UpdateState();

private:
    void BeginStep();
    bool CanAffordAnything() const;

    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<CameraContolller> _cameraContolller;
    Inject<StepByStepManager> _stepByStepManager;
    Inject<SelectionInputs> _selectionInputs;
    Fraction* _playerFraction = nullptr;
    std::vector<Handle<CityModifier>> _cities;
    std::vector<Handle<Unit>> _units;
    std::vector<Handle<CityModifier>> _completedCities;
    std::vector<Handle<Unit>> _completedUnits;
};
