/*
 * Disasters that strike the map: eruption and tornado on open land, tsunami on the coast. Show
 * picks the target hex, turns the camera to it and opens the dialog. Strike uses the stored target
 * if the human refuses to pay, and returns only when the visuals are done, since the event ends
 * with it. CheckFeasibility must have passed before Show, because the random picks need a list
 * that is not empty.
 */
#include "session/events/NaturalDisasters.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/improvements/LootImprovmentTool.h"
#include "framework/utilities/ListSupport.h"
#include "session/events/FractionTool.h"
#include "world/camera/CameraContolller.h"
#include "world/combat/Projectile.h"
#include "world/combat/ProjectileTemplate.h"
#include "world/combat/UnitFight.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/units/Unit.h"
#include "world/visuals/HexEffects.h"
#include "world/visuals/TsunamiProjectile.h"

namespace {

using Hexes = std::vector<HexNeighbor*>;

// Rules out city hexes and those where no ground unit can stand.
bool IsOpenLand(const HexNeighbor& hex)
{
    return hex.HexDestination().CanHaveGroundUnit() && !hex.ModifiableHex().IsCity();
}

Hexes OpenLandAmong(Hexes hexes)
{
    std::erase_if(hexes, [](const HexNeighbor* hex) { return !IsOpenLand(*hex); });
    return hexes;
}

Hexes ShallowsBeside(const HexNeighbor& hex)
{
    Hexes shallows = hex.Neighbors();
    std::erase_if(shallows, [](const HexNeighbor* other) {
        return other->ModifiableHex().HexCreator().CellType() != CellType::Shallow;
    });
    return shallows;
}

void Wreck(const HexNeighbor& hex)
{
    ImprovmentModifier& slot = hex.ModifiableHex().ImprovmentModifier();
    // A slot without an improvement has nothing to loot.
    if (slot.HasImprovment())
        LootImprovmentTool::Loot(slot);
}

/// Comes after the wrecking, which would clear the trace away.
void LeaveTrace(const HexNeighbor& hex, HexEffectType effect)
{
    hex.ModifiableHex().HexCreator().HexEffects().SetEffectState(effect, true);
}

} // namespace

std::vector<CityModifier*> LandDisasterEvent::ExposedCities() const
{
    std::vector<CityModifier*> cities = Human().Cities();
    // A city counts only if at least one hex of its territory is open land, so that Show always
    // finds a target in it.
    std::erase_if(cities, [](const CityModifier* city) { return OpenLandAmong(city->Territory()).empty(); });
    return cities;
}

void LandDisasterEvent::Show()
{
    const CityModifier& city = *Random::Pick(ExposedCities());
    _targetHex = Random::Pick(OpenLandAmong(city.Territory()));
    _gameCamera->SetFollow(_targetHex->Object(), false);
    Threaten(Describe({{"/city_name/", city.Name()},
                       {"/damage/", std::to_string(Damage)},
                       {"/hexes_count/", std::to_string(HexesCount)}}));
}

Hexes LandDisasterEvent::PickNeighbors() const
{
    // Neighbours are taken whoever owns them, so the damage can cross the human's border.
    Hexes hexes = OpenLandAmong(_targetHex->Neighbors());
    ListSupport::RandomizeList(hexes);
    // The minimum keeps resize from growing the list with null pointers: with 3 open neighbours
    // and a HexesCount of 5, 3 remain.
    hexes.resize(std::min(hexes.size(), static_cast<size_t>(HexesCount)));
    return hexes;
}

void LandDisasterEvent::Ravage(const HexNeighbor& hex) const
{
    if (const Unit* occupant = hex.HexDestination().Occupant())
        occupant->GetUnitFight().Wound(Damage);
    Wreck(hex);
}

Routine EruptionEvent::Strike()
{
    const Hexes targets = PickNeighbors();
    // Set before the first shot, because each landing counts it down.
    _shotsInFlight = static_cast<int>(targets.size());
    for (const HexNeighbor* hex : targets) {
        Projectile& lava = _projectile->Create(_targetHex->Object().Position());
        // The pointer is captured by value, since the loop variable is gone when the lava lands.
        lava.MoveTimeBased(hex->Object().Position(), STRIKE_SECONDS, [this, hex] { OnLavaLanded(*hex); });
    }
    // The middle is hit at once, its neighbours only when their lava lands.
    Ravage(*_targetHex);
    LeaveTrace(*_targetHex, HexEffectType::Volcano);

    co_await Seconds{STRIKE_SECONDS};
    // The flights may outlast the fixed second. Without this wait the next step could start while
    // hexes are still to be hit. With no targets the count is already 0.
    co_await Until{[this] { return _shotsInFlight == 0; }};
}

void EruptionEvent::OnLavaLanded(const HexNeighbor& hex)
{
    --_shotsInFlight;
    Ravage(hex);
    LeaveTrace(hex, HexEffectType::PuddleVolcano);
    Container::Resolve<EffectsManager>().Create(_poof, hex.Object().Position());
}

Routine TornadoEvent::Strike()
{
    // All the damage is done at once, and the pause below only lets the human see it.
    for (const HexNeighbor* hex : PickNeighbors())
        Ravage(*hex);
    Ravage(*_targetHex);
    LeaveTrace(*_targetHex, HexEffectType::Tornado);
    co_await Seconds{STRIKE_SECONDS};
}

Hexes TsunamiEvent::Coast() const
{
    Hexes coast = FractionTool::GetFractionTerritory(Human());
    // A territory hex is coastal when at least one neighbour is shallow water. Strike relies on
    // this to find the hex from which the wave sets out.
    std::erase_if(coast, [](const HexNeighbor* hex) { return ShallowsBeside(*hex).empty(); });
    return coast;
}

void TsunamiEvent::Show()
{
    _targetHex = Random::Pick(Coast());
    _gameCamera->SetFollow(_targetHex->Object(), false);
    // The target comes from a city's territory, so it has a city to name.
    Threaten(Describe({{"/city_name/", _targetHex->ModifiableHex().FractionHexModifier().City()->Name()}}));
}

Routine TsunamiEvent::Strike()
{
    const HexNeighbor& water = *Random::Pick(ShallowsBeside(*_targetHex));
    // The event object is used again for later showings, so a true left from the last wave would
    // skip the wait below. It must be cleared before the wave is sent.
    _hasWaveBroken = false;
    TsunamiProjectile::Create().Charge(water.HexDestination(), _targetHex->HexDestination(),
                                       [this] { _hasWaveBroken = true; });
    co_await Until{[this] { return _hasWaveBroken; }};

    // The damage waits until the wave has broken.
    for (const HexNeighbor* hex : _targetHex->GetHexesInRange(1))
        ApplyToHex(*hex);
}

void TsunamiEvent::ApplyToHex(const HexNeighbor& hex)
{
    // Drowning ignores health, and units of any owner die.
    if (Unit* occupant = hex.HexDestination().Occupant())
        occupant->Kill();
    Wreck(hex);
    // City hexes and water are struck too, but get no trace.
    if (IsOpenLand(hex))
        LeaveTrace(hex, HexEffectType::Water);
}
