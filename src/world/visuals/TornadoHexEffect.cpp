/*
 * Runs a tornado as a routine that keeps it at full size, shrinks it to nothing and then switches
 * it off.
 */
#include "world/visuals/TornadoHexEffect.h"

#include "engine/drawing/Model.h"

HexEffect& TornadoHexEffectSettings::AddTo(SceneObject& object, HexCreator&) const
{
    object.Add<::Model>(Model);
    return object.Add<TornadoHexEffect>(*this);
}

void TornadoHexEffect::SwitchOn()
{
    // Switching on again starts over. The old routine would otherwise end the new run early, and
    // the old tween would go on shrinking it.
    StopAllRoutines();
    Tween::StopAll(Object());
    HexEffect::SwitchOn();
    StartRoutine(Blow());
}

Routine TornadoHexEffect::Blow()
{
    Object().SetLocalScale(Vec3(1));
    co_await Seconds{_settings.TimerToStopParticle};
    TweenScale(Object(), Vec3(0), _settings.TimerToDeactivate).SetEase(Ease::InSine);
    co_await Seconds{_settings.TimerToDeactivate};
    SwitchOff();
}
