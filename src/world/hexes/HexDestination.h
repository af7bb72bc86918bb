#pragma once

#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"

class DiplomacyManager;
class HexCreator;
class HexNeighbor;
class HexSelectable;
class ModifiableHex;
class Unit;
struct GraphNode;

/// The point of a hex where one unit may stand.
class HexDestination final : public Component {
public:
    explicit HexDestination(::ModifiableHex& hex) : _hex(hex) {}

    CallbackList<Unit&> UnitEnter;

    ::ModifiableHex& ModifiableHex() const { return _hex; }
    ::HexCreator& HexCreator() const;
    ::HexNeighbor& HexNeighbor() const;
    ::HexSelectable& HexSelectable() const;
    /// Null until the session has registered the map's nodes.
    const GraphNode* Node() const;

    bool IsWater() const;
    bool IsMount() const;
    bool CanHaveGroundUnit() const { return !IsWater() && !IsMount(); }

    /// Where the point is now, which moves while the hex bounces or is raised.
    Vec3 Position() const { return Object().Position(); }
    Vec3 RestingPosition() const;

    Unit* Occupant() const { return _occupant; }
    bool IsOccupated() const { return Occupant() != nullptr; }
    /// Throws when the hex is taken. Entering another civilisation's city declares war on it.
    void Occupate(Unit& unit);
    /// Throws unless the unit is the occupant.
    void Disoccupate(Unit& unit);

    /// Lets a computer player's unit on this hex know that the fog has changed.
    void Unlock();
    void OnUnitEnter(Unit& unit) { UnitEnter.Raise(unit); }

private:
    void DeclareWarOnCity(Unit& intruder);

    Inject<DiplomacyManager> _diplomacyManager;

    ::ModifiableHex& _hex;
    Handle<Unit> _occupant;
};
