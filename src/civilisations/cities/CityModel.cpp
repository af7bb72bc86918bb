/*
 * Puts a city's buildings on its hex, grows them from nothing, and shrinks them to nothing again
 * before their object is destroyed. Retire ends by calling Kill, so both ways out finish in the
 * same Destroy.
 */
#include "civilisations/cities/CityModel.h"

#include "civilisations/cities/CityModifier.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/Model.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/ModifiableHex.h"

namespace {

const Tuning<CityModelSettings> SETTINGS("scene/CityModel");

constexpr float KILL_SECONDS = 0.15F;

} // namespace

CityModel& CityModel::Create(const ModelName& model, Color banners, const CityModifier& city)
{
    SceneObject& object = city.Object().CreateChild("City Model");
    object.Add<Model>(model, banners);
    CityModel& cityModel = object.Add<CityModel>();
    cityModel.Initialize(city);
    return cityModel;
}

void CityModel::Initialize(const CityModifier& city)
{
    Object().SetParent(&city.Modifiable().HexCreator().Surface(), false);
    Object().SetLocalScale(Vec3{0});
    TweenScale(Object(), Vec3{1}, SETTINGS->AppearDuration).SetEase(SETTINGS->AppearEase);
}

void CityModel::Retire(float seconds)
{
    Shrink(seconds).OnComplete([this] { Kill(); });
}

void CityModel::Kill()
{
    Shrink(KILL_SECONDS).OnComplete([this] { Object().Destroy(); });
}

Tween CityModel::Shrink(float seconds)
{
    // A model may be told to go while it is still springing up, and two tweens must not drive one
    // scale.
    Tween::StopAll(Object());
    return TweenScale(Object(), Vec3{0}, seconds);
}
