/*
 * Creates a wave, turns it from one hex towards another and runs two routines side by side: one
 * for the roll, the strike and the removal, the other for the opacity. Awake has to run before
 * Charge, since it sets the model that both routines use.
 */
#include "world/visuals/TsunamiProjectile.h"

#include "engine/assets/Assets.h"
#include "engine/drawing/Model.h"
#include "world/hexes/HexDestination.h"

namespace {

struct TsunamiSettings {
    ModelName Model; ///< Its Idle clip rolls it along +Z.
    float TargetAlpfa = 0.5F;
    // Seconds until the strike. DurationToKill counts from there, so the defaults remove the wave
    // after 1.75 seconds.
    float DurationToParticle = 0.75F;
    float DurationToKill = 1;
    // Counted from the start of the fade-in. With the defaults the fade-out runs from 1.25 to 1.6
    // seconds and ends before the removal at 1.75.
    float FadeDelay = 1.25F;
};
BOOST_DESCRIBE_STRUCT(TsunamiSettings, (), (Model, TargetAlpfa, DurationToParticle, DurationToKill, FadeDelay))

const Tuning<TsunamiSettings> SETTINGS("scene/TsunamiProjectile");

constexpr float FADE_IN_SECONDS = 0.5F;
constexpr float FADE_OUT_SECONDS = 0.35F;

} // namespace

TsunamiProjectile& TsunamiProjectile::Create()
{
    return SceneObject::Create("Tsunami").Add<TsunamiProjectile>();
}

void TsunamiProjectile::Awake()
{
    _wave = &Object().Add<Model>(SETTINGS->Model);
    _wave->Alpha = 0;
}

void TsunamiProjectile::Charge(const HexDestination& from, const HexDestination& to, std::function<void()> onComplete)
{
    Object().SetPosition(from.RestingPosition());
    Object().SetRotation(LookRotation(to.RestingPosition() - from.RestingPosition()));
    StartRoutine(Roll(std::move(onComplete)));
    StartRoutine(FadeInAndOut());
}

Routine TsunamiProjectile::Roll(std::function<void()> onComplete)
{
    _wave->Animation.Rebind();
    co_await Seconds{SETTINGS->DurationToParticle};
    // An empty std::function throws when called, so a wave without a callback skips this.
    if (onComplete)
        onComplete();
    co_await Seconds{SETTINGS->DurationToKill};
    Object().Destroy();
}

Routine TsunamiProjectile::FadeInAndOut()
{
    FadeTo(SETTINGS->TargetAlpfa, FADE_IN_SECONDS);
    co_await Seconds{SETTINGS->FadeDelay};
    FadeTo(0, FADE_OUT_SECONDS);
}

void TsunamiProjectile::FadeTo(float alpha, float seconds)
{
    Animate(_wave->Alpha, alpha, seconds, [this](float newAlpha) { _wave->Alpha = newAlpha; });
}
