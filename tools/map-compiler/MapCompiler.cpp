/*
 * Turns a text drawing into hex records, a navigation graph and a table of marks. Each group of
 * signs becomes a DrawnHex, which also holds what is needed only while compiling. Docks are then
 * handed to camps, the positions are moved about the origin, and the graph and the records are
 * made from the same vector. Its order is kept to the end, since the graph names neighbours by
 * their index in it.
 */
#include "map-compiler/MapCompiler.h"

#include "engine/navigation/PointGrid.h"

#include <fmt/format.h>

#include <sstream>
#include <vector>

namespace {

/// Between the first ring of neighbours and the second.
constexpr float NEIGHBOUR_REACH = HEX_SPACING * 1.1F;

constexpr std::string_view COMMENT = "//";
constexpr std::string_view GAP = "-";

/// A hex as it was drawn.
struct DrawnHex {
    HexData Data;
    std::string Mark;
    std::string Place; ///< For messages.
    // Used up before the records are made: the camp gets this hex's ID, and the dock's own record
    // says nothing of it.
    bool IsDock = false;

    [[noreturn]] void Fail(std::string_view problem) const { throw MapError(fmt::format("{}: {}", Place, problem)); }
};

void ReadTerrain(char sign, DrawnHex& hex)
{
    static const SerializableDictionary<char, CellType> TERRAINS{
        {'m', CellType::Meadow},      {'p', CellType::Plain},      {'d', CellType::Desert},
        {'s', CellType::Snow},        {'M', CellType::MountMedow}, {'P', CellType::MountPlain},
        {'D', CellType::MountDesert}, {'S', CellType::MountSnow},  {'.', CellType::Shallow},
        {'~', CellType::Sea},         {'=', CellType::Ocean},
    };
    if (!TERRAINS.ContainsKey(sign))
        hex.Fail(fmt::format("'{}' is no terrain", sign));
    hex.Data.CellType = TERRAINS[sign];
}

// Any terrain but Snow and Desert, mountains included, gets the plain forest.
ResourceType ForestOf(CellType terrain)
{
    switch (terrain) {
    case CellType::Snow: return ResourceType::ForestSnow;
    case CellType::Desert: return ResourceType::ForestDesert;
    default: return ResourceType::ForestPlain;
    }
}

// Needs the terrain to be read already, as 't' picks the forest by it: "st" gives ForestSnow and
// "mt" ForestPlain.
void ReadFeature(char sign, DrawnHex& hex)
{
    HexData& data = hex.Data;
    switch (sign) {
    case 't': data.ResourceType = ForestOf(data.CellType); break;
    case 'o': data.ResourceType = ResourceType::Stone; break;
    case 'w': data.ResourceType = ResourceType::Wheat; break;
    case 'c': data.ResourceType = ResourceType::Cows; break;
    case 's': data.ResourceType = ResourceType::Sheeps; break;
    case 'f': data.ResourceType = ResourceType::Fish; break;
    case '@': data.IsCity = data.IsVisible = data.IsCapital = true; break;
    case '#': data.IsCity = data.IsVisible = true; break;
    // A camp counts as a city too, but is not made visible here as the other two are.
    case '!': data.IsCity = data.IsBarbarian = true; break;
    case '?': data.BuildingType = InteractionActionType::Ruins; break;
    case '^': hex.IsDock = true; break;
    default: hex.Fail(fmt::format("'{}' is no feature", sign));
    }
}

/// Takes the separator and all that follows it off the signs.
std::optional<std::string_view> CutEnding(std::string_view& signs, char separator)
{
    // Cut at ':', "p@:home" leaves "p@" and gives "home". A separator with nothing after it gives
    // an empty ending, not nullopt.
    const size_t at = signs.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view ending = signs.substr(at + 1);
    signs = signs.substr(0, at);
    return ending;
}

void ReadSigns(std::string_view signs, DrawnHex& hex)
{
    // The mark is cut off first, so it must stand last in the group: "m+Ruins:gate" has a building
    // and the mark "gate", while "m:gate+Ruins" has only the mark "gate+Ruins".
    hex.Mark = CutEnding(signs, ':').value_or("");
    const std::optional<std::string_view> buildingName = CutEnding(signs, '+');
    if (signs.empty() || signs.size() > 2)
        hex.Fail("expected a terrain and at most one feature");

    ReadTerrain(signs[0], hex);
    if (signs.size() == 2)
        ReadFeature(signs[1], hex);
    // Comes after the feature, so a named building replaces the one that '?' has set.
    if (buildingName) {
        const std::optional building = ParseEnum<InteractionActionType>(*buildingName);
        if (!building)
            hex.Fail(fmt::format("'{}' is no building", *buildingName));
        hex.Data.BuildingType = *building;
    }
}

// Odd rows are shifted by half a hex: column 2 of row 1 lies at x = 2.5 * HEX_SPACING and z =
// HEX_ROW_SPACING.
Vec3 PositionAt(int column, int row)
{
    const float shift = row % 2 == 1 ? 0.5F : 0.0F;
    return {(static_cast<float>(column) + shift) * HEX_SPACING, HEX_RESTING_HEIGHT,
            static_cast<float>(row) * HEX_ROW_SPACING};
}

std::vector<DrawnHex> ReadDrawing(std::string_view drawing, std::string_view fileName)
{
    std::vector<DrawnHex> hexes;
    std::istringstream lines{std::string(drawing)};
    std::string line;
    // The line number counts every line, for messages, but the row only those with a group on
    // them. Blank lines and comments therefore shift nothing.
    for (int lineNumber = 1, row = 0; std::getline(lines, line); ++lineNumber) {
        std::istringstream groups(line.substr(0, line.find(COMMENT)));
        int column = 0;
        for (std::string signs; groups >> signs; ++column) {
            // A gap still takes up its column, so the hexes after it keep their place.
            if (signs == GAP)
                continue;
            DrawnHex& hex = hexes.emplace_back();
            hex.Data.ID = HexIdAt(column, row);
            hex.Data.Position = PositionAt(column, row);
            // Must be set before the signs are read, as Fail puts it in front of its message.
            hex.Place = fmt::format("{}:{}: hex {}", fileName, lineNumber, hex.Data.ID);
            ReadSigns(signs, hex);
        }
        if (column > 0)
            ++row;
    }
    if (hexes.empty())
        throw MapError(fmt::format("{}: the drawing has no hexes", fileName));
    return hexes;
}

/// Moves the map's middle to the origin, where the camera starts, and gives the rectangle of its hexes.
CameraAreaData Centre(std::vector<DrawnHex>& hexes)
{
    // Needs at least one hex, which ReadDrawing makes sure of.
    Vec3 low = hexes.front().Data.Position;
    Vec3 high = low;
    for (const DrawnHex& hex : hexes) {
        low = glm::min(low, hex.Data.Position);
        high = glm::max(high, hex.Data.Position);
    }
    // With x from 0 to 10, half is 5: every hex moves by -5 and the area runs from -5 to 5. The
    // height is left alone.
    const Vec3 half = (high - low) / 2.0F;
    for (DrawnHex& hex : hexes)
        hex.Data.Position -= Vec3(low.x + half.x, 0, low.z + half.z);
    return {.XMin = -half.x, .XMax = half.x, .ZMin = -half.z, .ZMax = half.z};
}

void GiveDockToNearestCamp(const DrawnHex& dock, std::vector<DrawnHex>& hexes)
{
    const auto distanceTo = [&dock](const HexData& hex) { return glm::distance(hex.Position, dock.Data.Position); };
    HexData* camp = nullptr;
    for (DrawnHex& hex : hexes) {
        // At equal distances the camp drawn first is kept, as only a nearer one replaces it.
        if (hex.Data.IsBarbarian && (!camp || distanceTo(hex.Data) < distanceTo(*camp)))
            camp = &hex.Data;
    }
    if (!camp)
        dock.Fail("a dock needs a camp");
    // There is no second choice: two docks with the same nearest camp fail, even when another camp
    // is free.
    if (!camp->BarbariansDock.empty())
        dock.Fail(fmt::format("the camp at {} already has a dock", camp->ID));
    camp->BarbariansDock = dock.Data.ID;
}

GraphData GraphOf(const std::vector<DrawnHex>& hexes)
{
    std::vector<Vec3> positions;
    positions.reserve(hexes.size());
    for (const DrawnHex& hex : hexes)
        positions.push_back(hex.Data.Position);
    const PointGrid grid(positions);

    GraphData graph;
    for (int i = 0; i < std::ssize(hexes); ++i) {
        std::vector<int> neighbours = grid.Within(positions[i], NEIGHBOUR_REACH);
        // The search finds the hex itself as well, at distance zero.
        std::erase(neighbours, i);
        graph.Nodes.push_back(
            {.Position = positions[i], .Tag = GraphTagOf(hexes[i].Data.CellType), .Connections = neighbours});
    }
    return graph;
}

} // namespace

CompiledMap CompileMap(std::string_view drawing, std::string_view fileName)
{
    std::vector<DrawnHex> hexes = ReadDrawing(drawing, fileName);
    // The camps change inside this loop, but the vector must not grow, because hex refers into it.
    for (const DrawnHex& hex : hexes) {
        if (hex.IsDock)
            GiveDockToNearestCamp(hex, hexes);
    }

    CompiledMap compiled;
    // Moves the hexes besides giving the area, so it has to run before the graph and the records
    // copy the positions.
    compiled.Map.CameraAreaData = Centre(hexes);
    compiled.Map.IsCreated = true;
    compiled.Graph = GraphOf(hexes);
    for (const DrawnHex& hex : hexes) {
        // Added in the order of the drawing, so that entry i of the map and node i of the graph
        // are the same hex. CapitalOf relies on it.
        compiled.Map.HexesPairs.FastAdd(hex.Data.ID, hex.Data);
        if (hex.Mark.empty())
            continue;
        if (compiled.Marks.ContainsKey(hex.Mark))
            hex.Fail(fmt::format("the mark '{}' is used twice", hex.Mark));
        compiled.Marks.FastAdd(hex.Mark, hex.Data.ID);
    }
    return compiled;
}

std::string HexIdAt(int column, int row)
{
    // The dash keeps the numbers apart: column 1 of row 12 is "1-12", and column 11 of row 2 is
    // "11-2".
    return fmt::format("{}-{}", column, row);
}
