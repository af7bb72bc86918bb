/*
 * Builds the scene behind the title from two child objects: a tinted island that rocks about the
 * up axis in an endless loop, and a perspective camera. Awake makes both, with the values of the
 * tuning record.
 */
#include "interface/menu/TitleDiorama.h"

#include "engine/assets/Assets.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Model.h"

namespace {

struct TitleDioramaSettings {
    ModelName Island;
    Color Tint;
    float SwayDegrees = 0;
    float SwaySeconds = 0;
    Vec3 CameraPosition{0};
    Vec3 CameraAngles{0};
    float CameraFov = 0;
};
BOOST_DESCRIBE_STRUCT(TitleDioramaSettings, (),
                      (Island, Tint, SwayDegrees, SwaySeconds, CameraPosition, CameraAngles, CameraFov))

const Tuning<TitleDioramaSettings> SETTINGS("scene/TitleDiorama");

} // namespace

void TitleDiorama::Awake()
{
    SceneObject& island = Object().CreateChild("Island");
    island.Add<Model>(SETTINGS->Island, SETTINGS->Tint);
    // A sine over a full turn ends where it began, so the loop does not jump. With SwayDegrees at
    // 4, progress 0, 0.25, 0.5 and 0.75 give 0, 4, 0 and -4 degrees.
    const auto sway = [&island](float progress) {
        island.SetLocalRotation(Euler(UP * SETTINGS->SwayDegrees * std::sin(glm::radians(360 * progress))));
    };
    // Linear, since the sine already slows the island at both ends of its swing.
    Animate(SETTINGS->SwaySeconds, sway).SetEase(Ease::Linear).Looped();

    Camera& camera = Object().CreateChild("Camera").Add<Camera>();
    camera.IsOrthographic = false;
    camera.FieldOfView = SETTINGS->CameraFov;
    camera.Object().SetPosition(SETTINGS->CameraPosition);
    camera.Object().SetRotation(Euler(SETTINGS->CameraAngles));
}
