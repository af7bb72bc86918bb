/*
 * Builds the objects of one unit under its root, all in the constructor. The body and the boat
 * share the Figure object, so moving or turning Figure leaves the points, the marker and the tap
 * area where they are.
 */
#include "world/units/UnitRig.h"

#include "engine/assets/Assets.h"
#include "engine/drawing/Model.h"
#include "engine/models/ModelLibrary.h"
#include "engine/physics/Collider.h"
#include "world/units/UnitTemplate.h"

namespace {

const Tuning<UnitRigSettings> SETTINGS("scene/UnitRig");

SceneObject& AddPoint(SceneObject& root, const ModelName& model, const char* name)
{
    SceneObject& point = root.CreateChild(name);
    // The point is placed by its coordinates in the model, so a child of the root lines up with
    // the body only while Figure is unmoved.
    point.SetLocalPosition(ModelLibrary::OfContent().Point(model.Name, name));
    return point;
}

Model& AddHidden(SceneObject& parent, const ModelName& model)
{
    SceneObject& object = parent.CreateChild(model.Name);
    object.SetActive(false);
    return object.Add<Model>(model);
}

} // namespace

// Members are built in the order the header declares them, so Figure must stay ahead of Body and
// Boat. The tap box is raised by half its height to stand on the root's origin: a height of 2
// gives a centre at 1.
UnitRig::UnitRig(SceneObject& root, const UnitTemplate& unitTemplate)
    : Figure(root.CreateChild("Figure")),
      Body(Figure.CreateChild("Body").Add<Model>(unitTemplate.Model)),
      Boat(unitTemplate.Boat ? &AddHidden(Figure, unitTemplate.Boat) : nullptr),
      ChargePoint(AddPoint(root, unitTemplate.Model, MUZZLE_POINT)),
      TargetPoint(AddPoint(root, unitTemplate.Model, TARGET_POINT)),
      OverheadPoint(AddPoint(root, unitTemplate.Model, OVERHEAD_POINT)),
      CaptureMarker(AddHidden(root, SETTINGS->CaptureMarker).Object()),
      TapArea(root.Add<Collider>(Collider::Shape::Box, UP * SETTINGS->TapSize.y / 2.0F, SETTINGS->TapSize))
{
    // The boat starts both inactive and at scale zero, so showing it takes both changes.
    if (Boat)
        Boat->Object().SetLocalScale(Vec3{0});
}

std::vector<Model*> UnitRig::Models() const
{
    return Boat ? std::vector{&Body, Boat} : std::vector{&Body};
}
