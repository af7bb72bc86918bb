/*
 * Works out the terms of an offer from the current state of its city and buyer at each call, so
 * two calls on the same offer can give different answers.
 */
#include "interface/city/HireOffer.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "world/hexes/HexDestination.h"
#include "world/units/UnitSettings.h"

Fraction& HireOffer::Buyer() const
{
    return *City.Owner();
}

HexDestination& HireOffer::Hex() const
{
    return Where == Place::Dock ? *City.DockDestination() : City.HexDestination();
}

float HireOffer::Price() const
{
    return Buyer().FreeInfo().NextUnitIsFree ? 0 : static_cast<float>(Unit.Cost);
}

bool HireOffer::IsAffordable() const
{
    return Buyer().CheckEnoughCurrency(CurrencyType::Gold, Price());
}

HireOffer::Obstacle HireOffer::FirstObstacle() const
{
    // The order of the checks decides which obstacle is told: with the hex occupied and too little
    // gold, the player hears of the hex.
    if (Hex().IsOccupated())
        return Where == Place::Dock ? Obstacle::DockIsOccupied : Obstacle::CityIsOccupied;
    if (City.CityInteractions().PurchasedUnitsOnThisTurn() >= City.CityInteractions().MaxUnitsLimit())
        return Obstacle::OutOfLimits;
    if (!City.CityArmy().HasFreeArmySlot(City.TargetLevel()))
        return Obstacle::NoSlot;
    return IsAffordable() ? Obstacle::None : Obstacle::NoMoney;
}
