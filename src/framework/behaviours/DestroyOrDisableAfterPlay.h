#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// Removes or hides its object once a particle effect has played out.
class DestroyOrDisableAfterPlay final : public Component {
public:
    DestroyOrDisableAfterPlay(ParticleSystem* particles, bool destroy, float delay = 0);

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvokes(); }
    void Remove() const;

    Handle<ParticleSystem> PS;
    bool bDestroy;
    float Delay;
};
