/*
 * Builds a row of figures along the world's Z axis, one spot per culture, and moves a single
 * camera between them. Select slides the camera away from the current figure, and when that tween
 * completes SetProjection jumps it to the new one and slides it in. Until then _lastProjection
 * still names the figure being left. Positions, angles and timings come from the tuning record.
 */
#include "interface/menu/ProjectionsController.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cultures/Fractions.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Model.h"
#include "world/units/UnitSettings.h"

namespace {

struct ProjectionsSettings {
    ModelName Stage;
    ModelName RandomFigure;
    Vec3 FirstPosition{0};
    // Distance along Z from one culture's spot to the next.
    float Spacing = 0;
    Vec3 StageAngles{0};
    Vec3 FigureAngles{0};
    Vec3 CameraOffset{0};
    Vec3 CameraAngles{0};
    float CameraFov = 0;
    float CameraBias = 0; ///< How far the camera slides, along the world's Z.
    // Seconds for one half of a change; sliding out and sliding in take this long each.
    float CameraMovementDuration = 0;
};
BOOST_DESCRIBE_STRUCT(ProjectionsSettings, (),
                      (Stage, RandomFigure, FirstPosition, Spacing, StageAngles, FigureAngles, CameraOffset,
                       CameraAngles, CameraFov, CameraBias, CameraMovementDuration))

const Tuning<ProjectionsSettings> SETTINGS("scene/ProjectionsController");

} // namespace

float UnitProjection::CameraFov()
{
    return SETTINGS->CameraFov;
}

void UnitProjection::Rebind()
{
    _figure->Animation.Rebind();
}

void UnitProjection::Awake()
{
    const auto place = [this](const ModelName& model, Vec3 angles) -> Model& {
        // A child of the spot, so stage, figure and camera point all sit relative to it.
        SceneObject& object = Object().CreateChild(model.Name);
        object.SetLocalRotation(Euler(angles));
        return object.Add<Model>(model, _culture.UnitsMaterial);
    };
    // The random choice has no unit of its own to show, so it gets a figure from the settings.
    const bool isRandom = _culture.CultureType == FractionType::None;
    place(SETTINGS->Stage, SETTINGS->StageAngles);
    _figure = &place(isRandom ? SETTINGS->RandomFigure : _culture.UniqueUnit->Prefab.Model, SETTINGS->FigureAngles);

    _cameraPoint = &Object().CreateChild("Camera Point");
    _cameraPoint->SetLocalPosition(SETTINGS->CameraOffset);
    _cameraPoint->SetLocalRotation(Euler(SETTINGS->CameraAngles));
}

void ProjectionsController::Select(FractionType fractionType, bool toNext)
{
    _selectedFraction = fractionType;
    _toNext = toNext;
    // A new choice during a slide replaces the old tween and its completion, and the camera goes
    // on from where it is.
    Tween::StopAll(_camera->Object());
    TweenPosition(_camera->Object(), Beside(*_lastProjection, toNext), SETTINGS->CameraMovementDuration)
        .SetEase(Ease::InSine)
        .OnComplete([this] { SetProjection(_selectedFraction); });
}

void ProjectionsController::Awake()
{
    Vec3 position = SETTINGS->FirstPosition;
    for (const auto& [type, culture] : GlobalSOContainer::Instance().Cultures->CulturesContainer) {
        // Neutral gets no spot, so it must never be passed to Select.
        if (type == FractionType::NEUTRAL)
            continue;
        SceneObject& spot = Object().CreateChild(std::string(EnumName(type)));
        spot.SetPosition(position);
        _projections.Add(type, &spot.Add<UnitProjection>(*culture));
        position.z += SETTINGS->Spacing;
    }

    // The random culture is the starting point, so the cultures must contain an entry for it.
    _lastProjection = _projections[FractionType::None];
    _camera = &Object().CreateChild("Camera").Add<Camera>();
    _camera->IsOrthographic = false;
    _camera->FieldOfView = UnitProjection::CameraFov();
    // The camera waits beside the figure, not in front of it. A first Select with toNext set
    // therefore finds it already at the end of its slide out.
    _camera->Object().SetPosition(Beside(*_lastProjection, true));
    _camera->Object().SetRotation(_lastProjection->CameraPoint().Rotation());
}

void ProjectionsController::SetProjection(FractionType fractionType)
{
    _lastProjection = _projections[fractionType];
    const SceneObject& point = _lastProjection->CameraPoint();
    const float seconds = SETTINGS->CameraMovementDuration;
    SceneObject& camera = _camera->Object();

    Tween::StopAll(camera);
    // Entering from the opposite side keeps the motion in one direction. With a bias of 2 and
    // toNext set, the camera leaves the old point towards +2, reappears at -2 from the new one and
    // slides up to it.
    camera.SetPosition(Beside(*_lastProjection, !_toNext));
    TweenPosition(camera, point.Position(), seconds).SetEase(Ease::OutSine);
    TweenRotation(camera, point.Rotation(), seconds).SetEase(Ease::OutSine);
}

Vec3 ProjectionsController::Beside(const UnitProjection& projection, bool isAhead)
{
    return projection.CameraPoint().Position() + Vec3{0, 0, isAhead ? SETTINGS->CameraBias : -SETTINGS->CameraBias};
}
