#pragma once

#include "engine/scene/Component.h"

/// The bank of cloud over one hex.
class HexFog final : public Component {
public:
    HexFog() = default;
    /// A bank of that size. Past the map's edge one without the column, which would stand like a hex in the sea.
    HexFog(float size, bool hasColumn) : _size(size), _hasColumn(hasColumn) {}

    bool IsShown() const { return _isShown; }
    void Show();
    /// Lets the cloud shrink away.
    void Hide();

private:
    void Awake() override;

    float _size = 1;
    bool _hasColumn = true;
    bool _isShown = false;
};
