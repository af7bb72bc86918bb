#pragma once

#include "engine/scene/Component.h"

/// Tells routines whether the frame has reached its late update.
class LateUpdateNotifier final : public Component {
public:
    static bool IsLateUpdate();

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
};

/// Goes on in the next frame, before its late update.
Routine WaitForLateUpdate();
