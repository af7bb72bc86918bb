#pragma once

#include "engine/scene/Component.h"

class InputPanel;
class SelectionInputs;

/// Carries taps on the map to the selection.
class PlayerInputs final : public Component {
public:
    void Initialize();
    void OnTapUp(Vec2 point);

private:
    void Start() override { Initialize(); }

    Inject<InputPanel> _inputPanel;
    Inject<SelectionInputs> _selectionInputs;
};
