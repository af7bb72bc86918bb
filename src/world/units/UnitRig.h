#pragma once

#include "engine/assets/Sprite.h"
#include "engine/maths/Maths.h"

#include <boost/describe.hpp>

#include <vector>

class Collider;
class Model;
class SceneObject;
struct UnitTemplate;

struct UnitRigSettings {
    Vec3 TapSize{0}; ///< Narrow and low enough to leave the middle of the hexes behind the unit free.
    ModelName CaptureMarker;
};
BOOST_DESCRIBE_STRUCT(UnitRigSettings, (), (TapSize, CaptureMarker))

/// The models and places on a unit's object that its parts share.
struct UnitRig {
    // The places that every unit's model must name.
    static constexpr const char* MUZZLE_POINT = "Muzzle";
    static constexpr const char* TARGET_POINT = "Target";
    static constexpr const char* OVERHEAD_POINT = "Overhead";

    /// Builds them under the unit's object.
    UnitRig(SceneObject& root, const UnitTemplate& unitTemplate);

    SceneObject& Figure; ///< Holds the body and the boat.
    Model& Body;
    Model* Boat;
    SceneObject& ChargePoint;
    SceneObject& TargetPoint;
    SceneObject& OverheadPoint;
    SceneObject& CaptureMarker;
    Collider& TapArea;

    /// The body, and the boat if there is one.
    std::vector<Model*> Models() const;
};
