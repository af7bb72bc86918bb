#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>

class CityModifier;

struct CityModelSettings {
    float AppearDuration = 0;
    Ease AppearEase = Ease::OutBack;
};
BOOST_DESCRIBE_STRUCT(CityModelSettings, (), (AppearDuration, AppearEase))

/// The buildings that show a city on the map.
class CityModel final : public Component {
public:
    static CityModel& Create(const ModelName& model, Color banners, const CityModifier& city);

    /// Stands it on the city's hex, where it springs up.
    void Initialize(const CityModifier& city);
    /// Shrinks away to make room for its successor.
    void Retire(float seconds);
    void Kill();

private:
    Tween Shrink(float seconds);
};
