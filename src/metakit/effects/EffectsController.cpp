/*
 * Effects are created at once but touch the attribute sets only in Tick, which works in a fixed
 * order: queued activations are added, running effects are advanced, and then expired or removed
 * ones are reverted. The two queues let callers and listeners ask for changes at any moment
 * without disturbing the list of running effects. BeginPlay must come first, since activation
 * needs its config.
 */
#include "metakit/effects/EffectsController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "metakit/attributes/AttributeSet.h"

#include <algorithm>

void EffectsController::BeginPlay(const EffectsConfig& config, const std::vector<AttributeSet*>& sets)
{
    // Only the address is kept, so the config must outlive its use here.
    m_config = &config;
    m_attribSets.clear();
    m_effects.clear();
    m_add.clear();
    m_remove.clear();
    for (AttributeSet* set : sets)
        AddNewSet(*set);
    Object().SetActive(true);
}

void EffectsController::EndPlay()
{
    m_attribSets.clear();
    m_effects.clear();
    Object().SetActive(false);
}

void EffectsController::AddNewSet(AttributeSet& set)
{
    if (m_config && std::find(m_attribSets.begin(), m_attribSets.end(), &set) == m_attribSets.end())
        m_attribSets.emplace_back(&set);
}

// Running effects are not reverted on the set, which keeps their changes.
void EffectsController::RemoveSetFromList(const AttributeSet& set)
{
    std::erase(m_attribSets, &set);
}

void EffectsController::ActivateEffect(SceneObject& instigator, const std::string& effectId)
{
    if (!m_config)
        return;
    if (std::unique_ptr<AEffect> effect = EffectStatics::Implementation(effectId, *m_config)) {
        effect->Activate(instigator);
        m_add.push_back(std::move(effect));
    }
}

// Looks among the running effects only, so an effect still waiting for its first tick counts as
// missing.
void EffectsController::RemoveEffectById(const std::string& id)
{
    if (const std::shared_ptr<AEffect> effect = Running(id))
        QueueRemoval(effect);
    else
        Log::Error("Unable to remove effect with id: {} -> There is no such effect!", id);
}

void EffectsController::Tick(float deltaTime)
{
    // The queue is emptied before the loop, so an effect activated by a listener waits for the
    // next tick.
    for (const auto& effect : std::exchange(m_add, {}))
        Add(effect);

    for (const auto& effect : m_effects) {
        effect->Tick(deltaTime);
        if (effect->RemainedDuration <= 0)
            QueueRemoval(effect);
    }

    for (const auto& effect : std::exchange(m_remove, {})) {
        // A listener may ask for an effect's removal while it is being removed; it is reverted only once.
        if (std::erase(m_effects, effect) > 0)
            ForEachSet(*effect, &AEffect::OnRemove);
    }
}

void EffectsController::Update()
{
    Tick(Time::Delta());
}

std::shared_ptr<AEffect> EffectsController::Running(const std::string& id) const
{
    const auto found = std::ranges::find(m_effects, id, &AEffect::Id);
    return found != m_effects.end() ? *found : nullptr;
}

// An effect whose id is already running only lends its duration and is then dropped, without a
// second OnAdd. One without a duration is applied but not kept, so it is never ticked or reverted.
void EffectsController::Add(const std::shared_ptr<AEffect>& effect)
{
    if (AEffect* running = GetEffect(effect->Id())) {
        running->AddDuration(effect->Duration());
    } else {
        ForEachSet(*effect, &AEffect::OnAdd);
        if (effect->HasDuration())
            m_effects.push_back(effect);
    }
    e_onEffectAdd.Raise(*effect);
}

void EffectsController::QueueRemoval(const std::shared_ptr<AEffect>& effect)
{
    if (std::ranges::find(m_remove, effect) == m_remove.end())
        m_remove.push_back(effect);
}

// Walks a copy, because applying a change may add or remove sets.
void EffectsController::ForEachSet(AEffect& effect, void (AEffect::*change)(AttributeSet&)) const
{
    for (AttributeSet* set : std::vector(m_attribSets)) {
        if (set)
            (effect.*change)(*set);
    }
}
