#pragma once

#include "engine/core/Handle.h"
#include "world/movement/UnitAction.h"

class CityModifier;
class HexDestination;
class Unit;

/// What an order to a hex comes to for one unit.
struct UnitActionData {
    UnitAction Action = UnitAction::None;
    HexDestination* IntermediateHex = nullptr; ///< Where the unit strikes from; none for a move.
    Handle<Unit> TargetUnit;
    Handle<CityModifier> TargetCity;
    int SpentMovmentPoints = 0; ///< Steps to the destination or the intermediate hex; 1 for a strike on the spot.

    bool IsAttack() const { return Action == UnitAction::Attack || Action == UnitAction::AttackCity; }

    static UnitActionData OfCity(UnitAction action, HexDestination& intermediateHex, Handle<CityModifier> targetCity,
                                 int points)
    {
        return {action, &intermediateHex, nullptr, std::move(targetCity), points};
    }
};
