/*
 * Raises and clears a bank of cloud by switching and scaling its object. Awake builds the model
 * and leaves it switched off, Show brings it up at once in a slightly random size, and Hide
 * shrinks it over a random time before switching it off.
 */
#include "world/hexes/HexFog.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/drawing/Model.h"

namespace {

struct HexFogSettings {
    ModelName Model;
    std::string Column; ///< The part that stands on the hex, under the clouds.
};
BOOST_DESCRIBE_STRUCT(HexFogSettings, (), (Model, Column))

const Tuning<HexFogSettings> SETTINGS("scene/HexFog");

constexpr int SIDES = 6;
constexpr float SIDE_DEGREES = 60;
constexpr float SMALLEST_SCALE = 0.95F;
constexpr float LARGEST_SCALE = 1.05F;
constexpr float FASTEST_LIFT = 0.25F;
constexpr float SLOWEST_LIFT = 0.75F;

} // namespace

void HexFog::Awake()
{
    Object().SetActive(false);
    Model& bank = Object().Add<Model>(SETTINGS->Model);
    bank.Animation.Play(Animator::IDLE, Random::Looks().Range(0.0F, 1.0F));
    if (!_hasColumn)
        bank.HiddenPart = SETTINGS->Column;
    // Each bank lies another way, or the fog would look tiled.
    Object().SetLocalRotation(Euler({0, SIDE_DEGREES * static_cast<float>(Random::Looks().Range(0, SIDES)), 0}));
}

void HexFog::Show()
{
    _isShown = true;
    // A Hide still under way would go on shrinking the bank and then switch it off.
    Tween::StopAll(Object());
    Object().SetActive(true);
    Object().SetLocalScale(Vec3(_size * Random::Looks().Range(SMALLEST_SCALE, LARGEST_SCALE)));
}

void HexFog::Hide()
{
    // A second Hide, or one before any Show, ends here without starting another tween.
    if (!std::exchange(_isShown, false))
        return;
    TweenScale(Object(), Vec3(0), Random::Looks().Range(FASTEST_LIFT, SLOWEST_LIFT))
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { Object().SetActive(false); });
}
