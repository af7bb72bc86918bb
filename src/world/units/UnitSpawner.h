#pragma once

#include "engine/scene/Component.h"
#include "world/units/UnitProgressionType.h"
#include "world/units/UnitType.h"

#include <span>

class CityModifier;
class Fraction;
struct GlobalSOContainer;
class HexDestination;
class Unit;
struct UnitInfo;
struct UnitSettings;

struct UnitSpawnerSettings {
    Vec3 DefaultEuler{0, 90, 0};
};
BOOST_DESCRIBE_STRUCT(UnitSpawnerSettings, (), (DefaultEuler))

/// The only way a unit comes into the world, and the place where it is paid for.
class UnitSpawner final : public Component {
public:
    /// As a price or as points: what the unit's settings say.
    static constexpr int FROM_SETTINGS = -1;

    Vec3 DefaultEuler() const;

    /// A new unit. It is charged whether or not the civilisation can afford it. Throws on an occupied hex.
    Unit& Spawn(UnitType unitType, HexDestination& hexDestination, Vec3 euler, Fraction& fraction, CityModifier* city,
                int customPrice = FROM_SETTINGS, int customPoints = FROM_SETTINGS);

    /// A saved unit, free of charge.
    Unit& Spawn(UnitInfo unitInfo, HexDestination& hexDestination, Vec3 euler, Fraction& owner, CityModifier* city);

    /// One unit of each line, on the nearest free land. Those that find no room are left out.
    void SpawnManyUnitsOfCity(std::span<const UnitProgressionType> units, Fraction& fraction,
                              CityModifier& cityForSpawn);
    void SpawnManyUnits(std::span<const UnitProgressionType> units, Fraction& fraction, HexDestination& target);

    /// The unit that the civilisation now hires from a line that it has unlocked.
    UnitType GetUnitTypeOfProgression(UnitProgressionType progressionType, const Fraction& fraction) const;

    /// Until this is called, units cost nothing and bring no points.
    void SetSessionInitialized() { _sessionIsInitialized = true; }

private:
    Unit& Instantiate(const UnitSettings& settings, HexDestination& hex, Vec3 euler);
    void SpawnAround(HexDestination& centre, std::span<const UnitProgressionType> units, Fraction& fraction,
                     CityModifier* city);

    Inject<GlobalSOContainer> _globalSOContainer;
    bool _sessionIsInitialized = false;
};
