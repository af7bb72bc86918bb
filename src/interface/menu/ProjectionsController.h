#pragma once

#include "civilisations/cultures/FractionType.h"
#include "engine/records/SerializableDictionary.h"
#include "engine/scene/Component.h"

class Camera;
class Model;
struct FractionInfo;

/// One civilisation's figure on its plinth, and the spot from which the camera sees it.
class UnitProjection final : public Component {
public:
    explicit UnitProjection(const FractionInfo& culture) : _culture(culture) {}

    const SceneObject& CameraPoint() const { return *_cameraPoint; }
    static float CameraFov();
    void Rebind();

private:
    void Awake() override;

    const FractionInfo& _culture;
    Model* _figure = nullptr;
    SceneObject* _cameraPoint = nullptr;
};

/// The row of figures behind the new-game pages. The camera slides out from one and in to the next.
class ProjectionsController final : public Component {
public:
    void Select(FractionType fractionType, bool toNext);

private:
    void Awake() override;
    void SetProjection(FractionType fractionType);
    static Vec3 Beside(const UnitProjection& projection, bool isAhead);

    SerializableDictionary<FractionType, UnitProjection*> _projections;
    Camera* _camera = nullptr;
    UnitProjection* _lastProjection = nullptr;
    FractionType _selectedFraction = FractionType::None;
    bool _toNext = true;
};
