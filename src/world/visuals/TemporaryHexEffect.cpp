/*
 * Shows an effect with an optional random turn, fade and growth, and switches it off at the hex's
 * next Updated event, which it listens to only while it is on.
 */
#include "world/visuals/TemporaryHexEffect.h"

#include "engine/core/Random.h"
#include "engine/drawing/Model.h"
#include "world/hexes/HexCreator.h"

HexEffect& TemporaryHexEffectSettings::AddTo(SceneObject& object, HexCreator& hex) const
{
    return object.Add<TemporaryHexEffect>(*this, hex, object.Add<::Model>(Model));
}

void TemporaryHexEffect::SwitchOn()
{
    // A second call while the effect shows would replay the entrance and subscribe to Updated
    // again.
    if (Object().IsActive())
        return;
    HexEffect::SwitchOn();

    if (_settings.RotateRandom)
        Object().SetLocalRotation(Euler({0, Random::Looks().Range(0.0F, 360.0F), 0}));
    if (_settings.ShowFromFade) {
        _renderer.Alpha = 0;
        Animate(_settings.FadeDuration, [this](float alpha) { _renderer.Alpha = alpha; });
    }
    if (_settings.ShowFromZeroScale) {
        Object().SetLocalScale(Vec3(0));
        TweenScale(Object(), Vec3(1), _settings.ScaleDuration);
    }
    if (_settings.HideResource)
        _hexCreator.HideResource();
    _hexCreator.Updated.Subscribe(*this, &TemporaryHexEffect::SwitchOff);
}

void TemporaryHexEffect::SwitchOff()
{
    _hexCreator.Updated.Unsubscribe(*this);
    HexEffect::SwitchOff();
    // The resource comes back only if no building stands on the hex by now. This does not depend
    // on HideResource.
    if (!_hexCreator.HasBuilding())
        _hexCreator.ShowResource();
}
