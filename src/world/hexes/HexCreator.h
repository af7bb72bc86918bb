#pragma once

#include "civilisations/improvements/InteractionActionType.h"
#include "engine/core/CallbackList.h"
#include "engine/maths/Color.h"
#include "engine/scene/Component.h"
#include "world/hexes/CellType.h"
#include "world/hexes/ResourceType.h"

#include <span>
#include <string>
#include <vector>

class EffectsManager;
class GraphManager;
class HexEffects;
class HexFog;
class HexNeighbor;
class HexResource;
class Model;
class ModifiableHex;
struct GraphNode;
struct HexData;
struct LoadSupport;

/// What a hex is made of (terrain, resource and building), and the models that show it.
class HexCreator final : public Component {
public:
    explicit HexCreator(::ModifiableHex& hex) : _hex(hex) {}

    /// Raised when something is built, removed or looted here.
    CallbackList<> Updated;

    const std::string& ID() const { return _id; }
    ::ModifiableHex& ModifiableHex() const { return _hex; }
    ::HexEffects& HexEffects() const { return *_hexEffects; }
    const ::GraphNode* GraphNode() const { return _graphNode; }
    ::CellType CellType() const { return _cellType; }
    ResourceType Resource() const { return _resourceType; }
    InteractionActionType BuildingType() const { return _buildingType; }
    /// Whether what stands here is an improvement, and not ruins or a wreck.
    bool HasBuilding() const;
    bool HasWonder() const;

    /// The parent for everything on the hex that fog must hide. It is switched off while the hex is locked.
    SceneObject& Surface() const { return *_surface; }

    // The passes of loading a map, in their order.
    void CreateOf(const HexData& data);
    void LateCreateInGame(const HexData& data, const LoadSupport& loadSupport);
    void Rebuild(std::span<HexNeighbor* const> neighbors, float neighborDistance);
    void Randomize();
    /// Finds and tags the hex's node. Throws when no graph is loaded.
    const ::GraphNode& InitNode();

    /// Stands a construction site for the building on the hex.
    void ApplyBuilding(InteractionActionType building);
    /// False for an action that is neither counted nor paid for.
    bool ApplyInteraction(InteractionActionType action);
    void SpawnBuilding(InteractionActionType action);
    void RemoveUpgradeModel();

    void SetFogActive(bool isActive);
    /// Lets the fog of this hex reach out over the open sea: the bank comes and goes with the hex's own.
    void AddFogPastEdge(HexFog& bank);
    void ShowResource();
    void HideResource();
    /// Shows or hides the sign that something can be built here.
    void SetBuildState(bool canBuild);

    void UpdateCellType();
    void UpdateResourceType(bool randomize);
    void UpdateLayer();
    /// 0 is the shallows' mesh, 1 the sea's, 2 the ocean's and 3 the land's; -1 is none.
    void SetHexHeight(int height);
    static Color GetRandomMaterial(::CellType type);

private:
    void Awake() override;
    void FoundCity(const HexData& data);
    void RestoreBuilding();
    void ClearSite();
    void UpdateScenery();
    void LineShores();

    Inject<EffectsManager> _effectsManager;
    Inject<GraphManager> _graphManager;

    ::ModifiableHex& _hex;
    std::string _id;
    ::CellType _cellType = ::CellType::None;
    ResourceType _resourceType = ResourceType::None;
    InteractionActionType _buildingType = InteractionActionType::None;
    ::GraphNode* _graphNode = nullptr;

    SceneObject* _surface = nullptr;
    ::HexEffects* _hexEffects = nullptr;
    HexFog* _fog = nullptr;
    std::vector<Handle<HexFog>> _fogPastEdge;
    Model* _ground = nullptr;
    Model* _scenery = nullptr; ///< The mountain, or the tufts and pebbles of bare land.
    Handle<SceneObject> _shores;
    Handle<SceneObject> _upgradeModel;
    Handle<SceneObject> _buildEffect;
    Handle<HexResource> _hexResource;
};
