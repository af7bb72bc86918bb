#pragma once

#include "engine/scene/SceneObject.h"

#include <string>

/// Handles an object rightly whether it is pooled or not.
class PoolExtensionMethods {
public:
    static void PoolDestroy(SceneObject* object);

    /// Destroys an object that may have been made from an address, at the end of the frame.
    static void ADestroy(SceneObject* object);

    static SceneObject* PoolInstantiate(const std::string& poolTag, Vec3 position, Quat rotation);
    static void PoolSetActive(SceneObject* object, bool isActive);
};
