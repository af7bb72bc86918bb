#pragma once

#include "engine/assets/Sprite.h"
#include "engine/records/SerializableDictionary.h"
#include "engine/scene/Component.h"
#include "world/visuals/EffectType.h"

class GameEffect;
class GraphManager;

struct GameEffectSettings {
    ModelName Model;
    float EffectDuration = 0;
};
BOOST_DESCRIBE_STRUCT(GameEffectSettings, (), (Model, EffectDuration))

struct EffectsManagerSettings {
    SerializableDictionary<EffectType, GameEffectSettings> Effects;
};
BOOST_DESCRIBE_STRUCT(EffectsManagerSettings, (), (Effects))

class EffectsManager final : public Component {
public:
    /// Plays the effect, unseen if the place is under fog. Null for a type without a template.
    GameEffect* Create(EffectType type, Vec3 position);
    GameEffect& Create(const GameEffectSettings& settings, Vec3 position);

private:
    bool IsInSight(Vec3 position) const;

    Inject<GraphManager> _graphManager;
};
