/*
 * Pays a turn's city income into the wallet after taking the army's upkeep out of it. Accrue
 * passes the unpaid upkeep from city to city and charges the treasury with what is left.
 */
#include "civilisations/fraction/FractionIncome.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/ArmyMaintenance.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/FractrionWallet.h"
#include "session/setup/SessionInstall.h"

float FractionIncome::CalculateIncome() const
{
    return _fraction.GetIncome() - _fraction.ArmyMaintenance().GetMaintenance();
}

bool FractionIncome::IsShortOfGold() const
{
    // Reaching exactly zero is not short: 8 gold with an income of -8 passes, 7 gold does not.
    return _fraction.GetCurrencyCount(CurrencyType::Gold) + CalculateIncome() < 0;
}

void FractionIncome::Accrue(int currentTurn)
{
    if (!SessionInstall::SessionIsInitialized())
        return;

    float upkeepDue = _fraction.ArmyMaintenance().GetMaintenance();
    for (CityModifier* city : _fraction.Cities()) {
        // With an upkeep of 10 and cities earning 6 and 9, the first leaves 4 due and the second
        // pays in 5. On turn 0 no city pays, and the treasury bears it all.
        if (currentTurn > 0)
            upkeepDue = PayIncomeOf(*city, upkeepDue);
        city->ResetIncomeEffects();
    }
    ChargeTreasury(upkeepDue);
    _fraction.UpdateIncome();
}

float FractionIncome::PayIncomeOf(const CityModifier& city, float upkeepDue)
{
    const float surplus = city.Income() - upkeepDue;
    if (surplus <= 0)
        return -surplus;
    _fraction.AddCurrency(&city.Object(), CurrencyType::Gold, surplus);
    return 0;
}

void FractionIncome::ChargeTreasury(float upkeepDue)
{
    if (upkeepDue <= 0)
        return;
    // Stops at zero instead of going into debt: 3 gold against 5 due leaves 0.
    if (_fraction.GetCurrencyCount(CurrencyType::Gold) <= upkeepDue)
        _fraction.Wallet().SetCurrencyCount(CurrencyType::Gold, 0);
    else
        _fraction.AddCurrency(nullptr, CurrencyType::Gold, -upkeepDue);
}
