#pragma once

#include "engine/scene/Component.h"

/// A short effect at a point of the world.
class GameEffect : public Component {
public:
    explicit GameEffect(float effectDuration) : _effectDuration(effectDuration) {}

    void Play(Vec3 position);

protected:
    virtual void OnEndPlay() {}

private:
    float _effectDuration;
};

/// An effect that is gone once it has played.
class OneShotNoPoolEffect final : public GameEffect {
public:
    using GameEffect::GameEffect;

private:
    void OnEndPlay() override { Object().Destroy(); }
};
