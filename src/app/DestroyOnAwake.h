#pragma once

#include "engine/scene/Component.h"

/// Removes an object that is only an aid to laying out a scene.
class DestroyOnAwake final : public Component {
    void Awake() override { Object().Destroy(); }
};
