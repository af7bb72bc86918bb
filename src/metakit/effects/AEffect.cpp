/*
 * Counts down an effect's remaining time and builds the effect object that fits the type in its
 * definition. The new object gets a copy of that definition.
 */
#include "metakit/effects/AEffect.h"

#include "framework/singletons/Configs.h"
#include "metakit/effects/EffectAttrbuteMF.h"
#include "metakit/effects/EffectSpawnObject.h"

void AEffect::Tick(float deltaTime)
{
    // The last step may end below 0: 0.1 less 0.25 leaves -0.15. Test for the end with <= 0, not
    // for equality.
    if (RemainedDuration > 0)
        RemainedDuration -= deltaTime;
}

std::unique_ptr<AEffect> EffectStatics::Implementation(const std::string& effectId, const EffectsConfig& config)
{
    const EffectData* data = config.Get(effectId);
    if (effectId.empty() || !data || !Configs::Exist())
        return nullptr;
    switch (data->type) {
    case EffectData::EType::ATTRIBUTE_MODIFIER: return std::make_unique<EffectAttrbuteMF>(*data);
    case EffectData::EType::SPAWN_OBJECT: return std::make_unique<EffectSpawnObject>(*data);
    default: return nullptr;
    }
}
