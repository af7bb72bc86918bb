/*
 * Hides its object on waking, shows it at a point when Set is called, and copies that point's
 * position in every LateUpdate until the handle turns empty.
 */
#include "world/selection/WorldSelection.h"

#include "engine/assets/Assets.h"
#include "engine/drawing/Model.h"

namespace {

struct WorldSelectionSettings {
    ModelName Model;
};
BOOST_DESCRIBE_STRUCT(WorldSelectionSettings, (), (Model))

const Tuning<WorldSelectionSettings> SETTINGS("scene/WorldSelection");

} // namespace

void WorldSelection::Awake()
{
    SetActive(false);
    Object().Add<Model>(SETTINGS->Model);
    EnableLateUpdate();
}

void WorldSelection::Set(SceneObject& point)
{
    // A later call simply replaces the target, so one marker serves every selection.
    _target = &point;
    Object().SetPosition(point.Position());
    Object().SetLocalScale(Vec3(1));
    SetActive(true);
}

void WorldSelection::LateUpdate()
{
    if (_target)
        Object().SetPosition(_target->Position());
    else
        SetActive(false);
}
