#pragma once

#include "engine/scene/Component.h"

class AdaptiveScreen;
class CameraContolller;
struct Touch;

/// Zooms by the mouse wheel and by a pinch.
class ZoomInZoomOut final : public Component {
public:
    /// From the second finger's touch until the last is lifted.
    static bool ApproximationIsActive();

private:
    void Awake() override { EnableUpdate(); }
    void Update() override;
    void Pinch(const Touch& first, const Touch& second);

    Inject<CameraContolller> _camera;
    Inject<AdaptiveScreen> _adaptiveScreen;
};
