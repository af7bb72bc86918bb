#pragma once

#include "engine/scene/Component.h"

/// Lets its object outlive the scene.
class DontDestroyer final : public Component {
    void Awake() override { Object().KeepAcrossScenes(); }
};
