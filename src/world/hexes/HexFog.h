#pragma once

#include "engine/scene/Component.h"

/// The bank of cloud over one hex.
class HexFog final : public Component {
public:
    void Show();
    /// Lets the cloud shrink away.
    void Hide();

private:
    void Awake() override;

    bool _isShown = false;
};
