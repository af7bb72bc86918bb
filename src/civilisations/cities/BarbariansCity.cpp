/*
 * Listens for units that enter the camp's hex and settles the first one that is not neutral: it is
 * paid the loot, the city is destroyed, a human gets a notice, and the component removes itself.
 */
#include "civilisations/cities/BarbariansCity.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/BarbariansSettings.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "ports/NoticesPort.h"
#include "world/hexes/HexDestination.h"
#include "world/units/Unit.h"

void BarbariansCity::Initialize(CityModifier& city)
{
    _city = &city;
    city.HexDestination().UnitEnter.Subscribe(*this, &BarbariansCity::OnUnitEnter);
}

void BarbariansCity::OnUnitEnter(Unit& unit)
{
    Fraction& raider = unit.Owner();
    // Returning before the unsubscription keeps the camp and its loot for a later raider.
    if (raider.IsNeutral())
        return;

    // This component lives to the end of the frame, and must not pay again before then.
    _city->HexDestination().UnitEnter.Unsubscribe(*this);

    const BarbariansSettings& settings = *_globalSOContainer->BarbariansSettings;
    raider.AddCurrency(&Object(), CurrencyType::Gold, settings.LootReward);
    _city->DestroyCity();
    if (raider.IsHuman())
        _notices->SendThematicNotity(settings.GetBarbarinasCaptureMessage(), NoticeTheme::BARBARIANS, NOTICE_SECONDS);
    DestroyComponent();
}
