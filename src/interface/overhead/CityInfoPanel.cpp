/*
 * Fills a city's name plate from the city and its owner each time the city reports an update, and
 * gives the world point at which the plate belongs. Initialize must come first, since the other
 * methods read the city that it stores.
 */
#include "interface/overhead/CityInfoPanel.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "engine/assets/Assets.h"

namespace {

struct CityInfoPanelSettings {
    Vec3 Bias{0};
};
BOOST_DESCRIBE_STRUCT(CityInfoPanelSettings, (), (Bias))

const Tuning<CityInfoPanelSettings> SETTINGS("scene/CityInfoPanel");

} // namespace

void CityInfoPanel::Initialize(CityModifier& city)
{
    _city = &city;
    city.Updated.Subscribe(*this, &CityInfoPanel::OnCityUpdated);
}

Vec3 CityInfoPanel::WorldPoint() const
{
    return _city->Object().Position() + SETTINGS->Bias;
}

void CityInfoPanel::OnCityUpdated()
{
    const Fraction& owner = *_city->Owner();
    // A full plate also takes the player's emblem, even for another owner when _alwaysFullStats is
    // set.
    _isFull = owner.IsHuman() || _alwaysFullStats;
    _emblem = ToQt((_isFull ? owner.Culture().PlayerCitySprite : owner.Culture().EnemyCitySprite).Name);
    _ownerColor = ToQt(owner.Color());
    _cityName = ToQt(_city->Name());
    // Zero slots on a plate that is not full; the army count is set either way.
    _armySlots = _isFull ? _city->CityArmy().SlotsAt(_city->TargetLevel()) : 0;
    _armyCount = static_cast<int>(_city->CityArmy().Army().size());
}
