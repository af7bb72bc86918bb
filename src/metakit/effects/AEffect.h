#pragma once

#include "metakit/effects/EffectsConfig.h"

#include <memory>

class AttributeSet;
class SceneObject;

/// One activation of an effect, with its own copy of the definition.
class AEffect {
public:
    explicit AEffect(EffectData data) : m_data(std::move(data)) {}
    virtual ~AEffect() = default;

    float RemainedDuration = 0;

    const std::string& Id() const { return m_data.id; }
    float Duration() const { return m_data.duration; }
    bool HasDuration() const { return Duration() > 0; }

    /// At once, also when the activation goes on only to extend a running effect.
    virtual void Activate(SceneObject& /*instigator*/) {}
    virtual void OnAdd(AttributeSet& /*set*/) { RemainedDuration = Duration(); }
    virtual void AddDuration(float delta) { RemainedDuration += delta; }
    virtual void Tick(float deltaTime);
    virtual void OnRemove(AttributeSet& /*set*/) {}

protected:
    EffectData m_data;
};

class EffectStatics {
public:
    /// Null for an unknown id, for a kind that makes no effect, and until Configs exists.
    static std::unique_ptr<AEffect> Implementation(const std::string& effectId, const EffectsConfig& config);
};
