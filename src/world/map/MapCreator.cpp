/*
 * Builds the live hexes of a map from its record, spread over several frames. Both asynchronous
 * entry points wrap a builder routine in Load, which ends by handing _loadSupport to the caller or
 * by reporting a failure. The builders call OpenMap for the navigation graph and then
 * LoadHexesAsync, which makes the hexes, links neighbours and computes their rings. _hexes keeps
 * the order of the record, and the steps after creation pair the two by index. Create feeds
 * LoadHexesAsync directly with a trimmed copy of the current map.
 */
#include "world/map/MapCreator.h"

#include "app/GlobalSOContainer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/PointGrid.h"
#include "framework/utilities/IDManager.h"
#include "ports/SessionScreensPort.h"
#include "session/save/SaveManager.h"
#include "world/camera/CameraAreaController.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/GraphManager.h"
#include "world/visuals/OpenSea.h"

#include <unordered_set>

namespace {

const Tuning<MapCreatorSettings> SETTINGS("scene/MapCreator");

constexpr int HEXES_PER_FRAME = 20;
/// Hexes closer than this along an axis are in one row or column.
constexpr float LINE_TOLERANCE = 0.1F;

EngineStatic<MapType> currentMap;

const MapsContainer& Maps()
{
    return *GlobalSOContainer::Instance().MapsContainer;
}

// Point indices in the grid equal positions in the given list, so a result of Within can index
// _hexes directly.
PointGrid GridOf(const std::vector<HexNeighbor*>& hexes)
{
    std::vector<Vec3> positions;
    positions.reserve(hexes.size());
    for (const HexNeighbor* hex : hexes)
        positions.push_back(hex->Object().Position());
    return PointGrid(std::move(positions));
}

} // namespace

MapType MapCreator::CurrentMap()
{
    return *currentMap;
}

MapData MapCreator::LoadMapData(const MapText& text)
{
    return FromJson<MapData>(Resources::Require(text.File()), text.File());
}

void MapCreator::LoadMapTypeAsync(MapType mapType, Completion onComplete)
{
    StartRoutine(Load(BuildNewMap(mapType), std::move(onComplete)));
}

void MapCreator::LoadFromSaveAsync(Completion onComplete)
{
    StartRoutine(Load(BuildSavedMap(), std::move(onComplete)));
}

Routine MapCreator::Load(Routine build, Completion onComplete)
{
    try {
        co_await std::move(build);
        // Runs inside the try as well, so a std::exception thrown by the callback also counts as a
        // failed load.
        onComplete(_loadSupport);
    } catch (const std::exception& error) {
        Log::Error("The map cannot be loaded: {}", error.what());
        _loadingProgress = 0;
        _screens->ReportFailedLoad();
    }
}

Routine MapCreator::BuildNewMap(MapType mapType)
{
    IDManager::Clear();
    DestroyPastHexes();
    // Settled before OpenMap, which passes the drawn type on to CurrentMap() and the save manager.
    if (mapType == MapType::None)
        mapType = Random::Pick(RANDOM_MAP_TYPES);

    const int index = Random::Range(0, static_cast<int>(Maps().Maps[mapType].Maps.size()));
    MapData record = LoadMapData(OpenMap(mapType, index).Self);
    _cameraAreaController->Initialize(record.CameraAreaData);
    co_await LoadHexesAsync(std::move(record));
}

Routine MapCreator::BuildSavedMap()
{
    if (!_saveManager->TryLoadSessionData())
        throw std::runtime_error("there is no saved session that can be played");

    // A copy of the session that _loadSupport later shares, so it lives for as long as somebody
    // holds the pointer.
    const auto session = std::make_shared<const SessionData>(_saveManager->SessionData());
    if (session->MapType != MapType::Tutorial)
        Log::Info("{0} {1}", EnumName(session->MapType), session->MapIndex);
    // The returned map is ignored: the hexes come from the session, and only the graph is read
    // from the map's files.
    OpenMap(session->MapType, session->MapIndex);
    co_await LoadHexesAsync(*session);
    _cameraAreaController->Initialize(session->CameraAreaData);
    _loadSupport.SessionData = session;
}

/// Makes the map the session's own, and loads its graph.
const Map& MapCreator::OpenMap(MapType type, int index)
{
    // Checked first, so an unknown map throws before the current type, the save manager or the
    // graph has changed.
    const Map* map = Maps().Find(type, index);
    if (!map)
        throw std::runtime_error(fmt::format("there is no {} map number {}", EnumName(type), index));

    *currentMap = type;
    _saveManager->SetCurrentMapData(type, index);
    // LoadGraph empties the table of hexes by node, so it has to run before the new map's hexes
    // register there.
    _graphManager->LoadGraph(FromJson<GraphData>(Resources::Require(map->Graph.File()), map->Graph.File()));
    return *map;
}

Routine MapCreator::LoadHexesAsync(MapData record)
{
    CreateHexes(record);

    const PointGrid grid = GridOf(_hexes);
    const auto rebuild = [&](HexNeighbor& hex) {
        std::vector<HexNeighbor*> near;
        for (const int index : grid.Within(hex.Object().Position(), SETTINGS->HexDistance))
            near.push_back(_hexes[index]);
        hex.ModifiableHex().HexCreator().Rebuild(near, SETTINGS->HexDistance);
    };

    // Two passes over the hexes, since a hex's rings need its neighbours' neighbours.
    const int count = static_cast<int>(_hexes.size());
    // With 30 hexes there are 60 steps: 0 to 29 rebuild, 30 to 59 set the rings of hexes 0 to 29,
    // and the routine yields after steps 20 and 40. Without hexes the loop is skipped, and so is
    // the division by the count.
    for (int step = 0; step < 2 * count; ++step) {
        if (step < count)
            rebuild(*_hexes[step]);
        else
            _hexes[step - count]->SetHexesInRange();

        _loadingProgress = static_cast<float>(step) / static_cast<float>(2 * count);
        if (step > 0 && step % HEXES_PER_FRAME == 0)
            co_await NextFrame{};
    }

    UpdateMap();
    _openSea->Surround(_hexes);
    // Set apart from the loop, whose last step falls short of 1 (59/60 for 30 hexes), and only
    // once the sea is in place.
    _loadingProgress = 1;
}

void MapCreator::CreateHexes(const MapData& record)
{
    // Leaves _hexes empty, so that the hex made from entry i of the record lands at index i, as
    // the second loop expects.
    DestroyPastHexes();
    std::unordered_set<std::string_view> keys;
    for (const auto& [key, data] : record.HexesPairs) {
        if (!keys.insert(key).second)
            throw std::runtime_error(fmt::format("the hex {} is listed twice", key));
        ModifiableHex& hex = ModifiableHex::Create(Object(), fmt::format("Hex_{0}", _hexes.size()));
        hex.HexCreator().CreateOf(data);
        _hexes.push_back(&hex.HexNeighbor());
        _loadSupport.HexPairs.FastAdd(key, &hex.HexDestination());
    }

    // A camp's dock may come later in the record than the camp.
    for (int i = 0; i < record.HexesPairs.Count(); ++i)
        _hexes[i]->ModifiableHex().HexCreator().LateCreateInGame(record.HexesPairs.ValueAt(i), _loadSupport);
}

void MapCreator::UpdateMap()
{
    for (const HexNeighbor* hex : _hexes)
        hex->ModifiableHex().HexCreator().Randomize();
}

void MapCreator::DestroyPastHexes()
{
    // The list is emptied before the first hex is destroyed, so Hexes() does not hand out dead
    // pointers meanwhile.
    for (const HexNeighbor* hex : std::exchange(_hexes, {}))
        hex->Object().DestroyImmediate();
    _loadSupport.HexPairs.Clear();
}

void MapCreator::Create(Vec3 hexLeftTop)
{
    MapData record;
    // Copies the live hexes into plain data, which survives when LoadHexesAsync destroys them.
    record.SetHexes();

    // The corner starts at the marker and only grows, so the clamp below gets a valid range. The
    // marker's column gives the southern edge, then the row on that edge gives the eastern one.
    // For a marker at x 0, z 0 and hexes at (0, 3) and (1.73, 3), the corner becomes (1.73, 3).
    Vec3 rightBottom = hexLeftTop;
    for (const auto& [id, hex] : record.HexesPairs) {
        if (std::abs(hex.Position.x - hexLeftTop.x) < LINE_TOLERANCE)
            rightBottom.z = std::max(rightBottom.z, hex.Position.z);
    }
    for (const auto& [id, hex] : record.HexesPairs) {
        if (std::abs(hex.Position.z - rightBottom.z) < LINE_TOLERANCE)
            rightBottom.x = std::max(rightBottom.x, hex.Position.x);
    }

    // What is kept is built anew, so that no hex is left pointing at a neighbour that has gone.
    MapData kept;
    for (const auto& [id, hex] : record.HexesPairs) {
        const Vec3 at = hex.Position;
        // Measures how far the hex lies outside the rectangle, ignoring height. In that example
        // (0.87, 1.5) is inside and stays, while (2.6, 1.5) is 0.87 too far east and goes.
        if (glm::distance(at, glm::clamp(at, Vec3(hexLeftTop.x, at.y, hexLeftTop.z),
                                         Vec3(rightBottom.x, at.y, rightBottom.z))) < LINE_TOLERANCE)
            kept.HexesPairs.FastAdd(id, hex);
    }
    StartRoutine(LoadHexesAsync(std::move(kept)));
}

void MapCreator::Clear()
{
    DestroyPastHexes();
    _nodes.clear();
}
