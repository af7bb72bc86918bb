#pragma once

#include "engine/scene/Component.h"
#include "world/hexes/CityLine.h"

#include <array>
#include <span>
#include <vector>

class HexDestination;
class ModifiableHex;

/// A hex's place among the others: who lies around it, whether fog covers it, and its border lines.
class HexNeighbor final : public Component {
public:
    explicit HexNeighbor(::ModifiableHex& hex) : _hex(hex) {}

    ::ModifiableHex& ModifiableHex() const { return _hex; }
    ::HexDestination& HexDestination() const;

    const std::vector<HexNeighbor*>& Neighbors() const { return _neighbors; }
    /// Takes the candidates that are closer than the distance, in their order. Throws when that is more than six.
    void FindNeighbors(std::span<HexNeighbor* const> candidates, float maxDistance);

    /// Remembers the nearest rings. Every hex must have found its neighbours first.
    void SetHexesInRange();
    /// This hex, then every hex within that many steps, ring by ring.
    std::vector<HexNeighbor*> GetHexesInRange(int range);

    bool IsUnlocked() const { return _isUnlocked; }
    /// Lays or lifts the fog. The human meets the owner of a city that this uncovers.
    void SetLocked(bool isLocked);

    /// Redraws the border lines of this hex and of those around it.
    void UpdateBorders();
    void UpdateBordersOnce();
    const std::vector<CityLine>& AllLines() const { return _allLines; }

private:
    static constexpr int CACHED_RANGE = 4;

    void Awake() override;
    CityLine& LineFacing(const HexNeighbor& neighbor);
    void MeetCityOwner();

    ::ModifiableHex& _hex;
    std::vector<HexNeighbor*> _neighbors;
    std::vector<CityLine> _allLines;
    std::vector<CityLine*> _cityLines;                                 ///< The line that faces each neighbour.
    std::array<std::vector<HexNeighbor*>, CACHED_RANGE> _hexesInRange; ///< For range 1 and up.
    bool _isUnlocked = false;
};
