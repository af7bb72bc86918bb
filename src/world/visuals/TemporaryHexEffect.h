/*
 * Declares an effect that plays an entrance and ends when its hex is next updated, with the
 * template that chooses the parts of that entrance.
 */
#pragma once

#include "world/visuals/HexEffect.h"

class Model;

struct TemporaryHexEffectSettings : HexEffectSettings {
    bool ShowFromZeroScale = false;
    bool ShowFromFade = false;
    bool HideResource = false;
    bool RotateRandom = false;
    // In seconds. It matters only with ShowFromFade, as ScaleDuration matters only with
    // ShowFromZeroScale.
    float FadeDuration = 0.5F;
    float ScaleDuration = 0.5F;

    HexEffect& AddTo(SceneObject& object, HexCreator& hex) const override;
};
BOOST_DESCRIBE_STRUCT(TemporaryHexEffectSettings, (HexEffectSettings),
                      (ShowFromZeroScale, ShowFromFade, HideResource, RotateRandom, FadeDuration, ScaleDuration))

/// The trace of a disaster. It stays until something is built, removed or looted on its hex.
class TemporaryHexEffect final : public HexEffect {
public:
    TemporaryHexEffect(const TemporaryHexEffectSettings& settings, HexCreator& hex, Model& renderer)
        : _settings(settings), _hexCreator(hex), _renderer(renderer)
    {}

    void SwitchOn() override;
    void SwitchOff() override;

private:
    // Held by reference, so the template has to outlive the effect, as do the hex and the model.
    const TemporaryHexEffectSettings& _settings;
    HexCreator& _hexCreator;
    Model& _renderer;
};
