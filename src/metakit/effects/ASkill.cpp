/*
 * Runs a skill and its cooldown. Use starts the cooldown and then activates the effects by id,
 * first on the ally controller and then on the enemy one, with the same instigator. Update counts
 * the cooldown down.
 */
#include "metakit/effects/ASkill.h"

#include "framework/singletons/Configs.h"
#include "metakit/effects/EffectsController.h"

float ASkill::CooldownRemainedPercent() const
{
    // With a cooldown of 8 and 2 remaining this gives 0.25. Update can step below 0, which the max
    // hides, and a cooldown of 0 gives 0 instead of a division by zero.
    return data.cooldown > 0 ? std::max(RemainedCooldown, 0.0F) / data.cooldown : 0;
}

void ASkill::Use(SceneObject& instigator, EffectsController& allyController, EffectsController& enemyController)
{
    // Set without a look at the time still remaining, so an early call starts the cooldown afresh.
    RemainedCooldown = data.cooldown;
    for (const std::string& effect : data.allyEffects)
        allyController.ActivateEffect(instigator, effect);
    for (const std::string& effect : data.enemyEffects)
        enemyController.ActivateEffect(instigator, effect);
}

void ASkill::Update(float deltaTime)
{
    if (RemainedCooldown > 0)
        RemainedCooldown -= deltaTime;
}

std::optional<ASkill> SkillStatics::GetSkillImplementation(const std::string& id, const SkillsConfig& config)
{
    if (id.empty() || !Configs::Exist())
        return std::nullopt;
    const SkillData* definition = config.GetData(id);
    return ASkill(definition ? *definition : SkillData{});
}
