/*
 * Starts particle effects as child objects that destroy themselves when their time is up. The
 * overload by type only finds the settings and hands them to the other.
 */
#include "world/visuals/EffectsManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/drawing/ParticleSystem.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/map/GraphManager.h"
#include "world/visuals/GameEffect.h"

namespace {

const Tuning<EffectsManagerSettings> SETTINGS("scene/EffectsManager");

} // namespace

GameEffect* EffectsManager::Create(EffectType type, Vec3 position)
{
    const GameEffectSettings* settings = SETTINGS->Effects.Find(type);
    if (!settings) {
        // A missing entry is logged rather than thrown, so callers must check for null.
        Log::Error("{0} doesn't attached to Effects Manager", EnumName(type));
        return nullptr;
    }
    return &Create(*settings, position);
}

GameEffect& EffectsManager::Create(const GameEffectSettings& settings, Vec3 position)
{
    SceneObject& object = Object().CreateChild(settings.Model.Name);
    // Sight is checked once, at the start; nothing here shows the effect if the fog lifts later.
    object.SetActive(IsInSight(position));
    object.Add<ParticleSystem>(settings.Model).Play();
    GameEffect& effect = object.Add<OneShotNoPoolEffect>(settings.EffectDuration);
    effect.Play(position);
    // The reference is good only until the duration ends and the object is destroyed.
    return effect;
}

bool EffectsManager::IsInSight(Vec3 position) const
{
    const HexDestination* hex = _graphManager->GetHexAt(position);
    // A position with no hex counts as unseen.
    return hex && hex->HexNeighbor().IsUnlocked();
}
