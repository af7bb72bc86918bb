#pragma once

#include "engine/scene/Component.h"
#include "session/setup/MapType.h"
#include "world/map/LoadSupport.h"
#include "world/map/MapData.h"
#include "world/map/MapsContainer.h"

#include <functional>
#include <vector>

class CameraAreaController;
class GraphManager;
class HexNeighbor;
class OpenSea;
class SaveManager;
class SessionScreensPort;
struct GraphNode;

struct MapCreatorSettings {
    float HexDistance = 2; ///< Hexes closer than this are neighbours.
};
BOOST_DESCRIBE_STRUCT(MapCreatorSettings, (), (HexDistance))

/// Turns a map's record into live hexes, a few at a time. The hexes are its children.
/// A load that fails is logged and reported to the screen, which takes the player back to the menu.
class MapCreator final : public Component {
public:
    /// The LoadSupport lives as long as the loader.
    using Completion = std::function<void(LoadSupport&)>;

    /// The map type of the running session.
    static MapType CurrentMap();
    static MapData LoadMapData(const MapText& text);

    /// Builds one of the maps of the type. None draws one of the types that need no ships.
    void LoadMapTypeAsync(MapType mapType, Completion onComplete);
    void LoadFromSaveAsync(Completion onComplete);
    Routine LoadHexesAsync(MapData record);

    /// From 0 to exactly 1.
    float LoadingProgress() const { return _loadingProgress; }

    /// In the order of the map's record.
    const std::vector<HexNeighbor*>& Hexes() const { return _hexes; }

    void UpdateMap();
    void DestroyPastHexes();

    // For cutting a map to size by hand.
    /// Keeps the rectangle of hexes that has its north-western corner at the marker.
    void Create(Vec3 hexLeftTop);
    void Clear();
    void GetNodeCallback(const GraphNode& node) { _nodes.push_back(&node); }

private:
    Routine Load(Routine build, Completion onComplete);
    Routine BuildNewMap(MapType mapType);
    Routine BuildSavedMap();
    const Map& OpenMap(MapType type, int index);
    void CreateHexes(const MapData& record);

    Inject<CameraAreaController> _cameraAreaController;
    Inject<GraphManager> _graphManager;
    Inject<OpenSea> _openSea;
    Inject<SaveManager> _saveManager;
    Inject<SessionScreensPort> _screens;

    LoadSupport _loadSupport;
    std::vector<HexNeighbor*> _hexes;
    std::vector<const GraphNode*> _nodes;
    float _loadingProgress = 0;
};
