/*
 * Checks that maps have a regular grid, proper sites and routes of bearable length. CheckMaps
 * opens each map as a CheckedMap, which joins the hexes with the graph of their neighbours, and
 * passes it to CheckLayout; the listed maps, but not the tutorial, go on to CheckForNewGames.
 * CheckGrid has to come first within CheckLayout, because the later checks use one index for both
 * a hex and its graph node. StepsFrom gives them distances along the graph, for the terrain that a
 * mask allows.
 */
#include "check-content/MapRules.h"

#include "app/GlobalSOContainer.h"
#include "check-content/Rules.h"
#include "engine/assets/Resources.h"
#include "engine/records/Records.h"
#include "world/map/MapCreator.h"

namespace {

// Both bounds are allowed distances. Hexes less than 2 apart count as neighbours, so a pair at
// 1.97 is reported as too far, while a pair at 2 is no pair at all.
constexpr float CLOSEST_NEIGHBOUR = 1.2F;
constexpr float FURTHEST_NEIGHBOUR = 1.95F;
constexpr float NEIGHBOUR_SEARCH = 2;
/// Searches for the nearest city or hex give up at these.
constexpr float LONGEST_DIAGONAL = 100;
// The limit itself is too long: 49 steps pass and 50 are reported.
constexpr int LONGEST_ROUTE = 50;

constexpr int CITY_SPACING = 4;
constexpr int CAPITAL_SITES = 6;
constexpr int FEWEST_HEXES = 400;
constexpr int MOST_HEXES = 700;

// The shift binds tighter than the |, so each mask is the one before it with one more tag. The
// later ones therefore allow all that the earlier ones do.
constexpr TagMask WITH_SHALLOWS = CheckedMap::LAND | 1U << SHALLOW_TAG;
constexpr TagMask WITH_SEAS = WITH_SHALLOWS | 1U << SEA_TAG;
constexpr TagMask WITH_OCEANS = WITH_SEAS | 1U << OCEAN_TAG;

/// False when the graph is too far off to ask it anything.
bool CheckGrid(const CheckedMap& map, Findings& findings)
{
    // The loop below takes node i for hex i, which needs the counts to agree. This is the only
    // breach that stops the layout check; the others are noted and the check goes on.
    if (std::ssize(map.Graph().Nodes) != map.Count()) {
        findings.Add(map.File(), "the graph needs one node per hex");
        return false;
    }

    for (int i = 0; i < map.Count(); ++i) {
        const HexData& hex = map.Hex(i);
        std::vector<int> neighbours;
        // Compares every hex with every other, so a badly spaced pair is reported twice, once from
        // each side. A map of 700 hexes takes 490,000 rounds.
        for (int other = 0; other < map.Count(); ++other) {
            const float distance = glm::distance(hex.Position, map.Hex(other).Position);
            if (other == i || distance >= NEIGHBOUR_SEARCH)
                continue;
            neighbours.push_back(other);
            findings.Require(distance >= CLOSEST_NEIGHBOUR && distance <= FURTHEST_NEIGHBOUR, map.Place(i),
                             "its neighbour {} is {} away", map.Hex(other).ID, distance);
        }

        const GraphNodeData& node = map.Graph().Nodes[i];
        // The connections may come in any order but must name each neighbour once: 7, 3 matches 3,
        // 7, while 3, 3, 7 does not. The positions must be exactly equal, without tolerance.
        findings.Require(node.Position == hex.Position && std::ranges::is_permutation(node.Connections, neighbours),
                         map.Place(i), "its graph node has another place or other neighbours");
        findings.Require(hex.Position.y == HEX_RESTING_HEIGHT, map.Place(i), "it is not at the resting height");
        findings.Require(!hex.ID.empty() && hex.ID == map.Record().HexesPairs.KeyAt(i), map.Place(i),
                         "its ID is empty or differs from its key");
    }

    const CameraAreaData& area = map.Record().CameraAreaData;
    // A camera area of 60 by 80 has a diagonal of 100 and just fails.
    findings.Require(std::hypot(area.XMax - area.XMin, area.ZMax - area.ZMin) < LONGEST_DIAGONAL, map.File(),
                     "its diagonal must be under {} units", LONGEST_DIAGONAL);
    return true;
}

void CheckBuilding(const CheckedMap& map, int index, Findings& findings)
{
    using enum InteractionActionType;
    const HexData& hex = map.Hex(index);
    // Tests a range of the enum, both ends included, so it depends on the order of the
    // enumerators: whatever is declared between Pyramids and Miracle_10 counts as a wonder.
    findings.Require(hex.BuildingType < Pyramids || hex.BuildingType > Miracle_10, map.Place(index),
                     "no wonder may be pre-placed");
    if (hex.BuildingType == Ruins)
        findings.Require(!hex.IsCity && !IsMountainCell(hex.CellType), map.Place(index),
                         "ruins need a hex that can be entered and has no city");
}

void CheckCity(const CheckedMap& map, int index, Findings& findings)
{
    const HexData& city = map.Hex(index);
    const bool hasLandBeside = std::ranges::any_of(map.Graph().Nodes[index].Connections,
                                                   [&map](int other) { return IsLandCell(map.Hex(other).CellType); });
    findings.Require(IsLandCell(city.CellType) && hasLandBeside, map.Place(index),
                     "a city needs land under it and beside it");
    findings.Require(!city.IsCapital || (!city.IsBarbarian && city.IsVisible), map.Place(index),
                     "a capital site must be visible and no camp");
    // The dock is given as a hex ID. It is looked up only for a camp, and an ID that no hex has
    // makes IndexOf throw a RecordError.
    if (!city.BarbariansDock.empty())
        findings.Require(city.IsBarbarian && map.Hex(map.IndexOf(city.BarbariansDock)).CellType == CellType::Shallow,
                         map.Place(index), "only a camp has a dock, and only in the shallows");
}

void CheckRoutesFrom(const CheckedMap& map, int index, Findings& findings)
{
    // Each terrain is tried because a narrower one can force a detour. A city 60 steps away by
    // land and 20 across the shallows is reported for the land route alone.
    for (const TagMask terrain : {CheckedMap::LAND, WITH_SHALLOWS, WITH_SEAS, WITH_OCEANS}) {
        const std::vector<int> steps = map.StepsFrom(index, terrain);
        for (const int other : map.Cities()) {
            // Having no way is normal on the narrower terrains. It is a breach only when even the
            // oceans do not help, and only from a capital site to a visible city.
            if (steps[other] != CheckedMap::NO_WAY)
                findings.Require(steps[other] < LONGEST_ROUTE, map.Place(index), "the route to {} takes {} steps",
                                 map.Hex(other).ID, steps[other]);
            else if (terrain == WITH_OCEANS && map.Hex(index).IsCapital && map.Hex(other).IsVisible)
                findings.Add(map.Place(other), "it cannot be reached from the capital at {}", map.Hex(index).ID);
        }
    }
}

} // namespace

CheckedMap::CheckedMap(MapData record, GraphData graph, std::string file)
    : _record(std::move(record)), _graphData(std::move(graph)), _file(std::move(file))
{
    // Must load from the member: the parameter has been moved from by now.
    _graph.Load(_graphData);
}

int CheckedMap::IndexOf(const std::string& id) const
{
    for (int i = 0; i < Count(); ++i) {
        if (Hex(i).ID == id)
            return i;
    }
    throw RecordError(fmt::format("{}: there is no hex {}", _file, id));
}

std::vector<int> CheckedMap::Cities() const
{
    std::vector<int> cities;
    for (int i = 0; i < Count(); ++i) {
        if (Hex(i).IsCity)
            cities.push_back(i);
    }
    return cities;
}

// Gives the steps to each hex by its index, with NO_WAY for those that the search does not reach.
std::vector<int> CheckedMap::StepsFrom(int index, TagMask terrain) const
{
    std::vector<int> steps(Count(), NO_WAY);
    // CheckForNewGames runs even after CheckGrid has turned a map down, so the counts are compared
    // again before a hex's index picks a node.
    if (std::ssize(_graph.Nodes()) != Count())
        return steps;
    for (const ReachedNode& reached : _graph.BreadthFirstSearch(_graph.Nodes()[index], Count(), terrain))
        steps[reached.Node->Index] = reached.Steps;
    return steps;
}

void CheckLayout(const CheckedMap& map, Findings& findings)
{
    if (!CheckGrid(map, findings))
        return;
    for (int i = 0; i < map.Count(); ++i)
        CheckBuilding(map, i, findings);
    for (const int city : map.Cities()) {
        CheckCity(map, city, findings);
        CheckRoutesFrom(map, city, findings);
    }
}

void CheckForNewGames(const CheckedMap& map, Findings& findings)
{
    const std::vector<int> cities = map.Cities();
    for (const int city : cities) {
        const std::vector<int> steps = map.StepsFrom(city, CheckedMap::ANY_TERRAIN);
        for (const int other : cities) {
            // Cities come in rising order of index, so this skips the city itself and the pairs
            // already compared. Five cities give 10 comparisons. A distance of 4 passes and 3 is
            // reported.
            findings.Require(other <= city || steps[other] >= CITY_SPACING, map.Place(city),
                             "the city at {} is closer than {} hexes", map.Hex(other).ID, CITY_SPACING);
        }
    }

    const auto capitals = std::ranges::count_if(cities, [&map](int city) { return map.Hex(city).IsCapital; });
    findings.Require(capitals == CAPITAL_SITES, map.File(), "it has {} capital sites, not {}", capitals, CAPITAL_SITES);
    // Both limits are allowed, so maps of 400 and of 700 hexes pass.
    findings.Require(map.Count() >= FEWEST_HEXES && map.Count() <= MOST_HEXES, map.File(),
                     "it has {} hexes, not {} to {}", map.Count(), FEWEST_HEXES, MOST_HEXES);
}

CheckedMap OpenForCheck(const Map& map)
{
    return {MapCreator::LoadMapData(map.Self),
            FromJson<GraphData>(Resources::Require(map.Graph.File()), map.Graph.File()),
            fmt::format("maps/{}.txt", map.Self.Name)};
}

void CheckMaps(const GlobalSOContainer& settings, Findings& findings)
{
    const MapsContainer& maps = *settings.MapsContainer;
    for (const MapType type : EnumValues<MapType>()) {
        // Asks for the first map of the type, so a type that is listed with no maps should be
        // caught as well as one that is absent.
        findings.Require(type == MapType::None || maps.Find(type, 0), "settings/MapsContainer.json: Maps",
                         "there is no {} map", EnumName(type));
    }

    CheckLayout(OpenForCheck(maps.TutorialMap), findings);
    for (const auto& [type, preset] : maps.Maps) {
        for (const Map& listed : preset.Maps) {
            // Opened once for both checks, which share the loaded graph.
            const CheckedMap map = OpenForCheck(listed);
            CheckLayout(map, findings);
            CheckForNewGames(map, findings);
        }
    }
}
