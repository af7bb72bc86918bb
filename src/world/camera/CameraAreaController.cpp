/*
 * Writes the new bounds into the injected area before handing it to the rig, which eases its
 * rectangle towards them.
 */
#include "world/camera/CameraAreaController.h"

#include "world/camera/CameraArea.h"
#include "world/camera/CameraContolller.h"

void CameraAreaController::Initialize(const CameraAreaData& data)
{
    CameraArea& area = *_cameraArea;
    area.ClampXMin = data.XMin;
    area.ClampXMax = data.XMax;
    area.ClampZMin = data.ZMin;
    area.ClampZMax = data.ZMax;
    _cameraContolller->SetClampArea(area);
}
