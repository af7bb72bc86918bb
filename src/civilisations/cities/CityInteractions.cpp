/*
 * Settles builds with the city's owner and resets the counts for a new turn. Nothing here refuses
 * a purchase; the limits are for callers to check.
 */
#include "civilisations/cities/CityInteractions.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/HexUpgrade.h"

void CityInteractions::UpdateBuildsRange()
{
    // Without an owner the last limit stays.
    if (const Fraction* owner = _city.Owner())
        _maxBuildingLimit = owner->Feature().GetCityBuildsCount(_city, *owner);
}

void CityInteractions::BuyBuilding(const HexUpgrade& upgrade)
{
    Fraction& owner = *_city.Owner();
    const SceneObject* place = &_city.Object();
    if (upgrade.BuildIncome > 0)
        owner.AddCurrency(place, CurrencyType::Gold, static_cast<float>(upgrade.BuildIncome));
    if (upgrade.Points > 0)
        owner.AddCurrency(place, CurrencyType::Point, static_cast<float>(upgrade.Points));

    // A miracle is paid in full and leaves the free build for a later ordinary one.
    if (owner.FreeInfo().NextBuildingIsFree && !upgrade.IsMiracle())
        owner.FreeInfo().NextBuildingIsFree = false;
    else
        owner.AddCurrency(nullptr, CurrencyType::Gold, -upgrade.Cost);
}

void CityInteractions::Reset()
{
    _buildingsOnThisTurn = 0;
    _purchasedUnitsOnThisTurn = 0;
    UpdateBuildsRange();
}
