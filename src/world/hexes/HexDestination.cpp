/*
 * Keeps track of the one unit that stands on a hex and tells what ground it stands on. Sibling
 * parts are looked up through the hub at each call. Occupate and Disoccupate have to be paired,
 * since each throws when the occupant is not what it expects.
 */
#include "world/hexes/HexDestination.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/Fraction.h"
#include "engine/navigation/NavigationGraph.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/MapData.h"
#include "world/units/Unit.h"

HexCreator& HexDestination::HexCreator() const
{
    return _hex.HexCreator();
}

HexNeighbor& HexDestination::HexNeighbor() const
{
    return _hex.HexNeighbor();
}

HexSelectable& HexDestination::HexSelectable() const
{
    return _hex.HexSelectable();
}

const GraphNode* HexDestination::Node() const
{
    return HexCreator().GraphNode();
}

bool HexDestination::IsWater() const
{
    const GraphNode* node = Node();
    // Without a node the cell type answers; once there is one, its tag alone decides.
    if (!node)
        return IsWaterCell(HexCreator().CellType());
    return node->Tag == SHALLOW_TAG || node->Tag == SEA_TAG || node->Tag == OCEAN_TAG;
}

bool HexDestination::IsMount() const
{
    return IsMountainCell(HexCreator().CellType());
}

Vec3 HexDestination::RestingPosition() const
{
    const Vec3 position = Position();
    return {position.x, HEX_RESTING_HEIGHT, position.z};
}

void HexDestination::Occupate(Unit& unit)
{
    if (IsOccupated())
        throw std::logic_error("Cant occupate Occupated hex");
    // The unit is recorded before the war check, so anything a declaration sets off already finds
    // it here.
    _occupant = &unit;
    DeclareWarOnCity(unit);
}

void HexDestination::Disoccupate(Unit& unit)
{
    if (Occupant() != &unit)
        throw std::logic_error("Only occupant can disoccapte hex");
    _occupant = nullptr;
}

void HexDestination::Unlock()
{
    if (IsOccupated() && !_occupant->BelongsToHuman())
        _occupant->Unlock();
}

void HexDestination::DeclareWarOnCity(Unit& intruder)
{
    // The flag is asked first because RemoveModifier clears it but leaves City() set.
    Fraction* cityOwner = _hex.IsCity() ? _hex.City()->Owner() : nullptr;
    if (!cityOwner || !intruder.HasOwner() || intruder.BelongsTo(*cityOwner))
        return;
    // A neutral side, whether city or intruder, means no war.
    if (!cityOwner->IsNeutral() && !intruder.Owner().IsNeutral())
        _diplomacyManager->DeclareAWar(intruder.Owner(), *cityOwner);
}
