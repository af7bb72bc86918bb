/*
 * Links a hex to those around it, and works out ranges, fog and borders from these links. Awake
 * makes one border line for each side, then FindNeighbors pairs each neighbour with the line
 * nearest to it. SetHexesInRange and UpdateBorders rely on that result. Ranges come from RingWalk,
 * which spreads outwards one ring at a time.
 */
#include "world/hexes/HexNeighbor.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/ModifiableHex.h"

namespace {

/// Hexes gathered ring by ring around a centre.
class RingWalk {
public:
    explicit RingWalk(HexNeighbor& centre) : _hexes{&centre} {}

    const std::vector<HexNeighbor*>& Hexes() const { return _hexes; }

    // Adds the unseen neighbours of the last ring. With six neighbours everywhere the list grows
    // from 1 to 7 to 19 hexes.
    void AddRing()
    {
        // The end is taken before the loop, as hexes appended during it belong to the next ring.
        const auto end = std::ssize(_hexes);
        for (auto i = _lastRing; i < end; ++i) {
            for (HexNeighbor* neighbor : _hexes[i]->Neighbors()) {
                // A neighbour of the last ring lies no further in than the ring before it.
                if (std::find(_hexes.begin() + _ringBefore, _hexes.end(), neighbor) == _hexes.end())
                    _hexes.push_back(neighbor);
            }
        }
        // After the first ring of six the two marks are 0 and 1, after the second 1 and 7.
        _ringBefore = std::exchange(_lastRing, end);
    }

private:
    std::vector<HexNeighbor*> _hexes;
    std::ptrdiff_t _ringBefore = 0;
    std::ptrdiff_t _lastRing = 0;
};

Fraction* TerritoryOwner(const HexNeighbor& hex)
{
    return hex.ModifiableHex().FractionHexModifier().Owner();
}

} // namespace

void HexNeighbor::Awake()
{
    // FindNeighbors keeps pointers into this vector, so it must not grow after that.
    _allLines.reserve(CityLine::SIDES);
    for (int side = 0; side < CityLine::SIDES; ++side)
        _allLines.emplace_back(_hex.HexCreator().Surface(), side);
}

HexDestination& HexNeighbor::HexDestination() const
{
    return _hex.HexDestination();
}

void HexNeighbor::FindNeighbors(std::span<HexNeighbor* const> candidates, float maxDistance)
{
    // Both lists are cleared and filled together, because an index in one stands for the same
    // neighbour in the other.
    _neighbors.clear();
    _cityLines.clear();
    for (HexNeighbor* other : candidates) {
        if (other == this || glm::distance(Object().Position(), other->Object().Position()) >= maxDistance)
            continue;
        _neighbors.push_back(other);
        _cityLines.push_back(&LineFacing(*other));
    }
    if (_neighbors.size() > _allLines.size())
        throw std::runtime_error(fmt::format("Hex {} has more neighbours than sides", _hex.HexCreator().ID()));
}

CityLine& HexNeighbor::LineFacing(const HexNeighbor& neighbor)
{
    // Lines are matched by position alone, so the hexes must already be in their places.
    const Vec3 target = neighbor.Object().Position();
    return *std::ranges::min_element(_allLines, {},
                                     [target](const CityLine& line) { return glm::distance(line.Position(), target); });
}

void HexNeighbor::SetHexesInRange()
{
    RingWalk walk(*this);
    for (std::vector<HexNeighbor*>& hexes : _hexesInRange) {
        walk.AddRing();
        // Each entry is a copy of the walk so far, so the one for range 2 also holds the centre
        // and the first ring.
        hexes = walk.Hexes();
    }
}

std::vector<HexNeighbor*> HexNeighbor::GetHexesInRange(int range)
{
    // A filled entry holds at least this hex, so an empty one means that SetHexesInRange has not
    // run. Then, or beyond the cached range, the walk is made anew; a range of 0 gives this hex
    // alone.
    if (range >= 1 && range <= CACHED_RANGE && !_hexesInRange[range - 1].empty())
        return _hexesInRange[range - 1];

    RingWalk walk(*this);
    for (int ring = 0; ring < range; ++ring)
        walk.AddRing();
    return walk.Hexes();
}

void HexNeighbor::SetLocked(bool isLocked)
{
    // The flag changes first, so the calls below find IsUnlocked up to date.
    _isUnlocked = !isLocked;
    _hex.HexCreator().SetFogActive(isLocked);
    HexDestination().Unlock();
    MeetCityOwner();
}

void HexNeighbor::MeetCityOwner()
{
    CityModifier* city = _hex.AttachedCity();
    Fraction* owner = city ? city->Owner() : nullptr;
    if (!owner || owner->IsNeutral())
        return;
    if (!owner->IsUnlockedForPlayer())
        owner->UnlockForPlayer();
    city->UpdateState(false);
}

void HexNeighbor::UpdateBorders()
{
    // A hex without an owner carries on, so that its old lines go out and its neighbours redraw
    // theirs.
    const Fraction* owner = TerritoryOwner(*this);
    if (owner && owner->IsNeutral())
        return;
    UpdateBordersOnce();
    for (HexNeighbor* neighbor : _neighbors)
        neighbor->UpdateBordersOnce();
}

void HexNeighbor::UpdateBordersOnce()
{
    const Fraction* owner = TerritoryOwner(*this);
    if (owner && owner->IsNeutral())
        return;

    for (CityLine& line : _allLines) {
        // A side at the edge of the map faces nobody, and keeps its line.
        const auto facing = std::ranges::find(_cityLines, &line);
        // The line's index in _cityLines picks the neighbour: the third line belongs to the third
        // neighbour. Equal owners on both sides hide the line.
        const bool isInland =
            facing != _cityLines.end() && TerritoryOwner(*_neighbors[facing - _cityLines.begin()]) == owner;
        if (owner)
            line.SetColor(owner->Color());
        line.SetActive(owner && !isInland);
    }
}
