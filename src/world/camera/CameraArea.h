#pragma once

#include "engine/scene/Component.h"
#include "world/map/MapData.h"

/// The part of the world that the camera may look at.
class CameraArea final : public Component {
public:
    CameraArea() = default;
    /// With `revert` the world bounds are the truth, and the bounds about the object follow from them.
    CameraArea(CameraAreaData relativeBounds, bool revert) : _relativeBounds(relativeBounds), _revert(revert) {}

    float ClampXMin = 0;
    float ClampXMax = 0;
    float ClampZMin = 0;
    float ClampZMax = 0;

    /// Brings the world bounds and the bounds about the object into agreement.
    void Clamp();

private:
    void Awake() override { Clamp(); }

    CameraAreaData _relativeBounds;
    bool _revert = false;
};
