#pragma once

#include "engine/scene/Component.h"
#include "metakit/effects/AEffect.h"

#include <memory>
#include <vector>

/// Runs the effects of one group of attribute sets. Activations and removals wait for the next tick.
class EffectsController final : public Component {
public:
    /// For every activation, also one that only extends a running effect.
    CallbackList<const AEffect&> e_onEffectAdd;

    void BeginPlay(const EffectsConfig& config, const std::vector<AttributeSet*>& sets);

    /// Forgets the group and the running effects without reverting them, and deactivates the object.
    void EndPlay();

    /// A newcomer does not get the running effects, but does get their reverts.
    void AddNewSet(AttributeSet& set);
    void RemoveSetFromList(const AttributeSet& set);

    void ActivateEffect(SceneObject& instigator, const std::string& effectId);
    AEffect* GetEffect(const std::string& id) const { return Running(id).get(); }
    void RemoveEffectById(const std::string& id);

    /// Runs by itself every frame while the object is active.
    void Tick(float deltaTime);

private:
    // Shared, because a listener may end the play while an effect is being applied.
    using Effects = std::vector<std::shared_ptr<AEffect>>;

    void Awake() override { EnableUpdate(); }
    void Update() override;

    std::shared_ptr<AEffect> Running(const std::string& id) const;
    void Add(const std::shared_ptr<AEffect>& effect);
    void QueueRemoval(const std::shared_ptr<AEffect>& effect);
    void ForEachSet(AEffect& effect, void (AEffect::*change)(AttributeSet&)) const;

    std::vector<Handle<AttributeSet>> m_attribSets;
    Effects m_effects;
    Effects m_add;
    Effects m_remove;
    const EffectsConfig* m_config = nullptr;
};
