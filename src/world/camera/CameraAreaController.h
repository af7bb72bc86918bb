#pragma once

#include "engine/scene/Component.h"

class CameraArea;
class CameraContolller;
struct CameraAreaData;

/// Hands a loaded map's rectangle to the camera.
class CameraAreaController final : public Component {
public:
    void Initialize(const CameraAreaData& data);

private:
    Inject<CameraArea> _cameraArea;
    Inject<CameraContolller> _cameraContolller;
};
