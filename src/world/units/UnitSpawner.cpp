/*
 * Brings units into the world, one at a time or in groups. Both Spawn overloads look up the
 * settings, let Instantiate build the object and then initialize the unit; only the one for new
 * units works out health, gold and points. Group spawning finds free hexes and calls the overload
 * for new units on each. Charging depends on SetSessionInitialized having been called first.
 */
#include "world/units/UnitSpawner.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/technology/FractionProgress.h"
#include "engine/assets/Assets.h"
#include "world/hexes/FreeLand.h"
#include "world/hexes/HexDestination.h"
#include "world/units/Unit.h"
#include "world/units/UnitSettings.h"
#include "world/units/UnitsContainer.h"
#include "world/units/UnitsProgression.h"

namespace {

const Tuning<UnitSpawnerSettings> SETTINGS("scene/UnitSpawner");

// With a Cost of 30, a list-price unit takes 30 gold, or 0 if a free unit was due, which is then
// used up. A custom price of 20 also uses up the free unit and books nothing. A custom price of 0
// leaves the free unit for later.
void Charge(Fraction& buyer, const SceneObject& place, const UnitSettings& settings, int customPrice)
{
    const bool isListPrice = customPrice == UnitSpawner::FROM_SETTINGS;
    // This is a reference, so the exchange below changes the buyer's own flag.
    bool& isFree = buyer.FreeInfo().NextUnitIsFree;
    // A gift of no price does not use up a free unit.
    const bool wasFree = std::exchange(isFree, isFree && customPrice == 0);
    const int price = isListPrice ? settings.Cost : customPrice;
    if (isListPrice || !wasFree)
        buyer.AddCurrency(&place, CurrencyType::Gold, wasFree ? 0 : static_cast<float>(-price));
}

} // namespace

Vec3 UnitSpawner::DefaultEuler() const
{
    return SETTINGS->DefaultEuler;
}

Unit& UnitSpawner::Spawn(UnitType unitType, HexDestination& hexDestination, Vec3 euler, Fraction& fraction,
                         CityModifier* city, int customPrice, int customPoints)
{
    // The type needs an entry with settings, because the pointer is dereferenced at once.
    const UnitSettings& settings = *_globalSOContainer->UnitsContainer->Units[unitType];
    // A copy, so that setting the health does not alter the design shared by all units of this
    // kind.
    UnitInfo info = settings.Info;
    info.CurrentHealth = info.GetHP(unitType, fraction);
    Unit& unit = Instantiate(settings, hexDestination, euler);
    unit.Initialize(hexDestination, fraction, city, std::move(info), settings.NameLocale(), Unit::Origin::New);

    // Payment comes after Instantiate, so an occupied hex throws before any gold or free unit is
    // spent.
    if (_sessionIsInitialized) {
        Charge(fraction, hexDestination.Object(), settings, customPrice);
        // Only -1 means the listed points; a custom 0 really gives none.
        const int points = customPoints == FROM_SETTINGS ? settings.Points : customPoints;
        fraction.AddCurrency(&hexDestination.Object(), CurrencyType::Point, static_cast<float>(points));
    }
    return unit;
}

Unit& UnitSpawner::Spawn(UnitInfo unitInfo, HexDestination& hexDestination, Vec3 euler, Fraction& owner,
                         CityModifier* city)
{
    const UnitSettings& settings = *_globalSOContainer->UnitsContainer->Units[unitInfo.UnitType];
    // The icon comes from the settings, while the rest of the saved info, health included, is
    // passed on as it was.
    unitInfo.Icon = settings.Info.Icon;
    Unit& unit = Instantiate(settings, hexDestination, euler);
    unit.Initialize(hexDestination, owner, city, std::move(unitInfo), settings.NameLocale(), Unit::Origin::Restored);
    return unit;
}

void UnitSpawner::SpawnManyUnitsOfCity(std::span<const UnitProgressionType> units, Fraction& fraction,
                                       CityModifier& cityForSpawn)
{
    SpawnAround(cityForSpawn.HexDestination(), units, fraction, &cityForSpawn);
}

void UnitSpawner::SpawnManyUnits(std::span<const UnitProgressionType> units, Fraction& fraction, HexDestination& target)
{
    SpawnAround(target, units, fraction, nullptr);
}

UnitType UnitSpawner::GetUnitTypeOfProgression(UnitProgressionType progressionType, const Fraction& fraction) const
{
    const int level = fraction.Progress().GetUnitProgression(progressionType);
    const UnitSettings* settings =
        _globalSOContainer->UnitsProgression->GetProgressionOfLevel(progressionType, fraction.Culture(), level)
            .Settings;
    // A line at level -1 has no settings and gives None, which callers must be ready for.
    return settings ? settings->UnitType : UnitType::None;
}

Unit& UnitSpawner::Instantiate(const UnitSettings& settings, HexDestination& hex, Vec3 euler)
{
    // Checked before the child is created, so a throw leaves no empty object behind.
    if (hex.IsOccupated())
        throw std::logic_error("Hex Destination is alredy occupated. You can't spawn Unit in occupated Hex");
    SceneObject& object = Object().CreateChild(std::string(EnumName(settings.UnitType)));
    object.SetRotation(Euler(euler));
    return object.Add<Unit>(settings.Prefab);
}

void UnitSpawner::SpawnAround(HexDestination& centre, std::span<const UnitProgressionType> units, Fraction& fraction,
                              CityModifier* city)
{
    const std::vector<HexDestination*> places = FindFreeLand(centre, static_cast<int>(units.size()));
    // With five units and three free places, the first three are spawned, so the order of the list
    // decides who is left out.
    for (size_t i = 0; i < std::min(units.size(), places.size()); ++i) {
        // The city is asked again before each unit. When it refuses, the unit still appears, but
        // without a home city.
        CityModifier* home = city && city->CanSpawnUnit() ? city : nullptr;
        Spawn(GetUnitTypeOfProgression(units[i], fraction), *places[i], DefaultEuler(), fraction, home);
    }
}
