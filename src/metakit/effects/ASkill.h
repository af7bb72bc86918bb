#pragma once

#include "metakit/effects/SkillsConfig.h"

#include <optional>

class EffectsController;
class SceneObject;

/// A bundle of effects with a cooldown. The host decides whether it may be used, and calls Update.
class ASkill {
public:
    explicit ASkill(SkillData definition) : data(std::move(definition)) {}

    SkillData data;
    float RemainedCooldown = 0;

    const std::string& ID() const { return data.id; }

    /// From 1 down to 0.
    float CooldownRemainedPercent() const;

    void Use(SceneObject& instigator, EffectsController& allyController, EffectsController& enemyController);
    void Update(float deltaTime);
};

class SkillStatics {
public:
    /// Nothing for an empty id and until Configs exists. An unknown id gives a skill that does nothing.
    static std::optional<ASkill> GetSkillImplementation(const std::string& id, const SkillsConfig& config);
};
