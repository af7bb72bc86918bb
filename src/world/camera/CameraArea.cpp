/*
 * Converts between world bounds and bounds about the object by taking away or adding its position;
 * height plays no part.
 */
#include "world/camera/CameraArea.h"

void CameraArea::Clamp()
{
    const Vec3 at = Object().Position();
    if (_revert) {
        // With the object at x 10, a ClampXMin of 4 is stored as -6; the other branch would turn
        // -6 back into 4.
        _relativeBounds = {ClampXMin - at.x, ClampXMax - at.x, ClampZMin - at.z, ClampZMax - at.z};
        return;
    }
    ClampXMin = at.x + _relativeBounds.XMin;
    ClampXMax = at.x + _relativeBounds.XMax;
    ClampZMin = at.z + _relativeBounds.ZMin;
    ClampZMax = at.z + _relativeBounds.ZMax;
}
