#pragma once

#include "engine/scene/Component.h"

/// The frame round whatever is selected.
class WorldSelection final : public Component {
public:
    /// Shows the marker and keeps it on the point, for as long as that lives.
    void Set(SceneObject& point);
    void SetActive(bool isActive) { Object().SetActive(isActive); }

private:
    void Awake() override;
    void LateUpdate() override;

    Handle<SceneObject> _target;
};
