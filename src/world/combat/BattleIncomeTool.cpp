/*
 * Pays gold for a kill or an occupied city when the earning owner's culture sets a nonzero amount.
 * The payment is tied to the loser's hex or to the city's object.
 */
#include "world/combat/BattleIncomeTool.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "world/hexes/HexDestination.h"
#include "world/units/Unit.h"
#include "world/units/UnitSettings.h"
#include "world/units/UnitsContainer.h"

void BattleIncomeTool::AddIncomeToWinner(const Unit& winner, const Unit& loser)
{
    if (const float share = winner.Owner().Culture().PercentageOfKillings; share != 0)
        winner.Owner().AddCurrency(&loser.OccupatedHex().Object(), CurrencyType::Gold,
                                   GetUnitCostOfPercentage(loser, share));
}

void BattleIncomeTool::AddIncomeToOccupant(const Unit& occupant, const CityModifier& city)
{
    if (const float gold = occupant.Owner().Culture().MoneyFromCityOccupation; gold != 0)
        occupant.Owner().AddCurrency(&city.Object(), CurrencyType::Gold, gold);
}

float BattleIncomeTool::GetUnitCostOfPercentage(const Unit& unit, float percentage)
{
    const int cost = GlobalSOContainer::Instance().UnitsContainer->Units[unit.Type()]->Cost;
    // Rounded to whole gold: a cost of 3 at a share of 0.5 gives 1.5 and pays 2. A small share can
    // round to 0, which is still passed on as a payment.
    return static_cast<float>(RoundHalfEven(static_cast<float>(cost) * percentage));
}
