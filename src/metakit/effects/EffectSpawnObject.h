#pragma once

#include "engine/scene/Component.h"
#include "metakit/effects/AEffect.h"

/// The base of a spawned object's component that wants to know who caused it.
class EffectObjectBase : public Component {
public:
    /// Null when the instigator is gone before the object arrives.
    virtual void BeginPlay(SceneObject* instigator) { m_instigator = instigator; }

protected:
    Handle<SceneObject> m_instigator;
};

/// Spawns templates where the instigator stands. They stay when the effect ends.
class EffectSpawnObject final : public AEffect {
public:
    using AEffect::AEffect;

    void Activate(SceneObject& instigator) override;
};
