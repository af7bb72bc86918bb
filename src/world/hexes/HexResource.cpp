/*
 * Varies the look of a resource model and places it under a parent. HexResource picks the turn,
 * then leaves tint and animation to its ResourceRandomizer; a further call rolls all of them
 * again.
 */
#include "world/hexes/HexResource.h"

#include "engine/core/Random.h"
#include "engine/drawing/Model.h"
#include "world/hexes/ResourceTypes.h"

void ResourceRandomizer::Randomize()
{
    if (!_materials.empty())
        _renderer.Tint = Random::Looks().Pick(_materials);
    _renderer.Animation.Play(Animator::IDLE, Random::Looks().Range(0.0F, 1.0F));
}

// Settings and their colours are kept by reference, so they must outlive the component.
HexResource::HexResource(const ResourceTypeSettings& settings, Model& model)
    : _settings(settings), _resourceRandomizer(model, settings.Materials)
{}

void HexResource::Randomize()
{
    RandomStream& looks = Random::Looks();
    // With a Sway of 10, a default yaw of 90 degrees ends up between 80 and 100.
    const Vec3 angles = _settings.RotateForRandom
                            ? UP * looks.Range(0.0F, 360.0F)
                            : _settings.DefaultEulerAngles + UP * looks.Range(-_settings.Sway, _settings.Sway);
    Object().SetLocalRotation(Euler(angles));
    _resourceRandomizer.Randomize();
}

void HexResource::SetParent(SceneObject& parent)
{
    Object().SetParent(&parent, false);
    Object().SetLocalPosition(Vec3(0));
}
