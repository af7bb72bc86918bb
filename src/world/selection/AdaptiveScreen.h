#pragma once

#include "engine/scene/Component.h"

/// Knows how many world units one screen point covers.
class AdaptiveScreen final : public Component {
public:
    float XNormilize() const { return _normailize.x; }
    float YNormilize() const { return _normailize.y; }
    Vec3 Normailize() const { return _normailize; }

    /// Measures the screen, and again whenever the window or the zoom changes.
    void Initialize();
    void UpdateScreen();
    /// The width and height of the world in view.
    Vec2 CameraSizePortrait() const;

private:
    void Start() override { Initialize(); }
    void Update() override;

    Vec3 _normailize{0};
    Vec2 _measuredScreen{0};
    float _measuredZoom = 0;
};
