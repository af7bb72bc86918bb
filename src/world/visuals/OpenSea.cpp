#include "world/visuals/OpenSea.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/drawing/Model.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexFog.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/MapData.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>
#include <unordered_set>

namespace {

struct OpenSeaSettings {
    ModelName Model;     ///< Its water lies a little below the ocean hexes'.
    ModelName Ripples;   ///< Over the water of a hex and the six around it.
    int RippleRings = 0; ///< How far past the map the water ripples, in hexes.
    /// The size of the fog that reaches past the map's edge, for each hex further out. The first has the column of
    /// fog that stands on a hex; the others are clouds alone.
    std::vector<float> FogSizes;
};
BOOST_DESCRIBE_STRUCT(OpenSeaSettings, (), (Model, Ripples, RippleRings, FogSizes))

const Tuning<OpenSeaSettings> SETTINGS("scene/OpenSea");

constexpr int SIDES = 6;
constexpr float HALF_TURN = 180;

/// A place on the grid that hexes lie on, counted in hexes along a row and in rows. A row further south starts half
/// a hex further east, so that a step to the south-west or the north-east changes both counts.
using GridPlace = glm::ivec2;

constexpr std::array<GridPlace, SIDES> NEIGHBOURS{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}}};

/// Flowers of seven hexes, each a hex with the six around it, cover the grid without a gap or an overlap when their
/// middles are the places for which this count is a multiple of seven.
constexpr int FLOWER = 7;

bool IsMiddleOfFlower(GridPlace place)
{
    return (3 * place.x + place.y) % FLOWER == 0;
}

/// The middle of the flower of seven hexes that the place belongs to.
GridPlace FlowerOf(GridPlace place)
{
    if (IsMiddleOfFlower(place))
        return place;
    for (const GridPlace step : NEIGHBOURS) {
        if (IsMiddleOfFlower(place - step))
            return place - step;
    }
    throw std::logic_error("A place lies in no flower of hexes");
}

struct GridPlaceHash {
    size_t operator()(GridPlace place) const
    {
        return std::hash<std::int64_t>{}((std::int64_t{place.x} << 32) ^ static_cast<std::uint32_t>(place.y));
    }
};

/// The grid of a map's hexes, with its origin on one of them.
class Grid {
public:
    explicit Grid(Vec3 origin) : _origin(origin) {}

    GridPlace PlaceOf(Vec3 position) const
    {
        const float row = std::round((position.z - _origin.z) / HEX_ROW_SPACING);
        const float along = std::round((position.x - _origin.x) / HEX_SPACING - row / 2);
        return {static_cast<int>(along), static_cast<int>(row)};
    }

    Vec3 PositionOf(GridPlace place) const
    {
        const Vec2 at(place);
        return {_origin.x + (at.x + at.y / 2) * HEX_SPACING, HEX_RESTING_HEIGHT, _origin.z + at.y * HEX_ROW_SPACING};
    }

private:
    Vec3 _origin;
};

/// A place of open sea near the map, with the hex nearest to it and the number of steps from that hex.
struct SeaPlace {
    GridPlace Place;
    HexCreator* Nearest;
    int Steps;
};

/// Every place of open sea within so many steps of the map, ring by ring outwards: around the map and in its gaps.
std::vector<SeaPlace> SeaAround(std::span<HexNeighbor* const> hexes, const Grid& grid, int steps)
{
    std::unordered_set<GridPlace, GridPlaceHash> reached;
    std::vector<SeaPlace> ring;
    for (HexNeighbor* hex : hexes) {
        const GridPlace place = grid.PlaceOf(hex->Object().Position());
        reached.insert(place);
        ring.push_back({place, &hex->ModifiableHex().HexCreator(), 0});
    }

    std::vector<SeaPlace> sea;
    for (int step = 1; step <= steps; ++step) {
        std::vector<SeaPlace> next;
        for (const SeaPlace& from : ring) {
            for (const GridPlace towards : NEIGHBOURS) {
                if (reached.insert(from.Place + towards).second)
                    next.push_back({from.Place + towards, from.Nearest, step});
            }
        }
        sea.insert(sea.end(), next.begin(), next.end());
        ring = std::move(next);
    }
    return sea;
}

} // namespace

void OpenSea::Awake()
{
    Object().Add<Model>(SETTINGS->Model);
}

void OpenSea::Surround(std::span<HexNeighbor* const> hexes)
{
    if (_surroundings)
        _surroundings->DestroyImmediate();
    _surroundings = &Object().CreateChild("Around the map");
    if (hexes.empty())
        return;

    const Grid grid(hexes.front()->Object().Position());
    const int fogSteps = static_cast<int>(SETTINGS->FogSizes.size());
    // The ripples come seven hexes to a model, for the cost of a model lies in its number more than in its size.
    // Where a flower reaches under the map, its ripples lie hidden inside the hexes.
    std::vector<GridPlace> flowers;
    for (const SeaPlace& sea : SeaAround(hexes, grid, std::max(SETTINGS->RippleRings, fogSteps))) {
        if (sea.Steps <= SETTINGS->RippleRings)
            flowers.push_back(FlowerOf(sea.Place));
        if (sea.Steps <= fogSteps) {
            SceneObject& bank = _surroundings->CreateChild("Fog");
            bank.SetPosition(grid.PositionOf(sea.Place));
            sea.Nearest->AddFogPastEdge(bank.Add<HexFog>(SETTINGS->FogSizes[sea.Steps - 1], sea.Steps == 1));
        }
    }
    const auto byRows = [](GridPlace a, GridPlace b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); };
    std::ranges::sort(flowers, byRows);
    flowers.erase(std::unique(flowers.begin(), flowers.end()), flowers.end());
    for (const GridPlace flower : flowers) {
        SceneObject& ripples = _surroundings->CreateChild("Ripples");
        ripples.SetPosition(grid.PositionOf(flower));
        // Half of them turned about, so that the sea does not look laid in tiles.
        ripples.SetLocalRotation(Euler({0, HALF_TURN * static_cast<float>(Random::Looks().Range(0, 2)), 0}));
        ripples.Add<Model>(SETTINGS->Ripples);
    }
}
