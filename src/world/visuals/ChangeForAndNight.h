#pragma once

#include "engine/scene/Component.h"

/// Turns the light rig without end, so that days and nights pass.
class ChangeForAndNight final : public Component {
public:
    void Initialize();

private:
    void Start() override { Initialize(); }
};
