/*
 * Declares an effect that ends by its own timer, with the template that holds its two durations.
 */
#pragma once

#include "world/visuals/HexEffect.h"

struct TornadoHexEffectSettings : HexEffectSettings {
    // Seconds at full size. TimerToDeactivate then gives the seconds of shrinking, so with the
    // defaults the tornado is gone after 6.
    float TimerToStopParticle = 5;
    float TimerToDeactivate = 1;

    HexEffect& AddTo(SceneObject& object, HexCreator& hex) const override;
};
BOOST_DESCRIBE_STRUCT(TornadoHexEffectSettings, (HexEffectSettings), (TimerToStopParticle, TimerToDeactivate))

/// Blows for a while, dies down and switches itself off.
class TornadoHexEffect final : public HexEffect {
public:
    explicit TornadoHexEffect(const TornadoHexEffectSettings& settings) : _settings(settings) {}

    void SwitchOn() override;

private:
    Routine Blow();

    const TornadoHexEffectSettings& _settings;
};
