/*
 * Turns a hex's saved data into terrain, resource, building and shores, and keeps the drawn models
 * in step when these change. Awake makes the child objects that the other methods fill, so it has
 * to come first. CreateOf then stores the data, and Rebuild makes the models from it and finds the
 * neighbours. ApplyBuilding and ApplyInteraction both clear the site before they change it, and
 * raise Updated afterwards. Ground, scenery, shores, building and resource hang below `_surface`,
 * so fog can hide them all at once.
 */
#include "world/hexes/HexCreator.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/improvements/IsImprovmentChecker.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/drawing/Model.h"
#include "framework/utilities/IDManager.h"
#include "world/hexes/CellTypes.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexFog.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/HexResource.h"
#include "world/hexes/ModifiableHex.h"
#include "world/hexes/ResourceTypes.h"
#include "world/map/GraphManager.h"
#include "world/map/LoadSupport.h"
#include "world/map/MapData.h"
#include "world/selection/IWorldSelectable.h"
#include "world/visuals/EffectsManager.h"
#include "world/visuals/HexEffects.h"

namespace {

struct HexCreatorSettings {
    const ::CellTypes* CellTypes = nullptr;
    const ::ResourceTypes* ResourceTypes = nullptr;
    std::vector<ModelName> Meshes; ///< By height.
    ModelName Shore;               ///< Drawn along the +X side.
    ModelName BuildEffect;
    std::vector<float> RotateStates; ///< The angles that a mountain may stand at.
};
BOOST_DESCRIBE_STRUCT(HexCreatorSettings, (), (CellTypes, ResourceTypes, Meshes, Shore, BuildEffect, RotateStates))

const Tuning<HexCreatorSettings> SETTINGS("scene/HexCreator");

// Gives an index into Meshes, not a measure. Land and mountains share 3, so the list needs at
// least four entries.
int HeightOf(CellType type)
{
    switch (type) {
    case CellType::Shallow: return 0;
    case CellType::Sea: return 1;
    case CellType::Ocean: return 2;
    default: return 3;
    }
}

const auto& Improvements()
{
    return GlobalSOContainer::Instance().CellImprovments->Upgrades;
}

/// Keeps neighbouring hexes from rippling and turning in step.
void StartIdleAnywhere(Model& model)
{
    model.Animation.Play(Animator::IDLE, Random::Looks().Range(0.0F, 1.0F));
}

} // namespace

void HexCreator::Awake()
{
    _surface = &Object().CreateChild("Surface");
    _fog = &Object().CreateChild("Fog").Add<HexFog>();
    _hexEffects = &Object().Add<::HexEffects>(*this);

    // Ground and scenery start without a model name and hidden. Later methods only rename and show
    // them, and so need no test for null.
    _ground = &_surface->CreateChild("Ground").Add<Model>(ModelName{});
    _ground->Object().SetActive(false);
    _scenery = &_surface->CreateChild("Scenery").Add<Model>(ModelName{});
    _scenery->Object().SetActive(false);
}

bool HexCreator::HasBuilding() const
{
    return IsImprovmentChecker::Check(_buildingType);
}

bool HexCreator::HasWonder() const
{
    // The first test keeps a type that is no improvement out of the lookup.
    return HasBuilding() && Improvements()[_buildingType]->IsMiracle();
}

void HexCreator::CreateOf(const HexData& data)
{
    Object().SetPosition(data.Position);
    _id = data.ID;
    _hex.ImprovmentModifier().SetBuildStady(data.BuildStady);
    // FoundCity registers `_id`, which must therefore be set before this call.
    if (data.IsCity)
        FoundCity(data);
    // These values are only stored here. Nothing is drawn from them until Rebuild.
    _cellType = data.CellType;
    _resourceType = data.ResourceType;
    _buildingType = data.BuildingType;

    // The wrong way round on purpose: when the session sets the real fog, the clouds part over the known world.
    _hex.HexNeighbor().SetLocked(data.IsUnlocked);
}

void HexCreator::FoundCity(const HexData& data)
{
    IDManager::AddID(_id);
    auto& city = Object().Add<CityModifier>();
    city.Reset();
    city.SetIsCapital(data.IsCapital);
    city.SetIsBarbarians(data.IsBarbarian);
    city.SetIsVisialbe(data.IsVisible);
}

void HexCreator::LateCreateInGame(const HexData& data, const LoadSupport& loadSupport)
{
    CityModifier* city = _hex.AttachedCity();
    // The dock is another hex, looked up by its saved key, so HexPairs must be filled before this
    // step.
    if (city && city->IsBarbarians() && !data.BarbariansDock.empty())
        city->SetBarbariansDock(loadSupport.HexPairs[data.BarbariansDock]);
}

void HexCreator::Rebuild(std::span<HexNeighbor* const> neighbors, float neighborDistance)
{
    // The order matters. Restoring a building hides the resource, so the resource model must exist
    // by then, and the shores are drawn from the neighbours found just before. LineShores also
    // reads the neighbours' terrain, so CreateOf must have run for them too.
    UpdateCellType();
    UpdateResourceType(true);
    if (_buildingType != InteractionActionType::None)
        RestoreBuilding();
    _hex.HexNeighbor().FindNeighbors(neighbors, neighborDistance);
    LineShores();
}

void HexCreator::RestoreBuilding()
{
    const HexUpgrade& upgrade = *Improvements()[_buildingType];
    // A wonder that takes 5 stages and has reached 3 comes back as a building site, and at 5 as
    // the finished wonder. Feature is read for wonders only.
    const bool isUnfinished =
        upgrade.IsMiracle() && upgrade.Feature->BuildsCount != _hex.ImprovmentModifier().BuildStady();
    if (isUnfinished)
        ApplyBuilding(_buildingType);
    else
        ApplyInteraction(_buildingType);
}

void HexCreator::LineShores()
{
    // Done before the water test, so that a repeated Rebuild leaves no second set and a hex that
    // has become land loses its shores.
    if (_shores)
        _shores->DestroyImmediate();
    if (!IsWaterCell(_cellType))
        return;

    _shores = &_surface->CreateChild("Shores");
    for (const HexNeighbor* neighbor : _hex.HexNeighbor().Neighbors()) {
        if (IsWaterCell(neighbor->ModifiableHex().HexCreator().CellType()))
            continue;
        const Vec3 toLand = neighbor->Object().Position() - Object().Position();
        SceneObject& shore = _shores->CreateChild("Shore");
        // A turn by angle a about the vertical takes +X to (cos a, 0, -sin a), hence the minus on
        // z. For land at (0, 0, 1) the angle is -90 degrees, which points the shore to (0, 0, 1).
        shore.SetLocalRotation(glm::angleAxis(std::atan2(-toLand.z, toLand.x), UP));
        shore.Add<Model>(SETTINGS->Shore);
    }
}

void HexCreator::Randomize()
{
    // An id that came with the saved data is kept.
    if (_id.empty())
        _id = IDManager::GetUniqueInstanceID();
    if (_hexResource)
        _hexResource->Randomize();

    RandomStream& looks = Random::Looks();
    const float turn = IsMountainCell(_cellType) ? looks.Pick(SETTINGS->RotateStates) : looks.Range(0.0F, 360.0F);
    _scenery->Object().SetLocalRotation(Euler({0, turn, 0}));
}

const GraphNode& HexCreator::InitNode()
{
    _graphNode = _graphManager->Graph().GetNearest(Object().Position());
    if (!_graphNode)
        throw std::runtime_error("The map has no navigation graph");
    // The terrain may have been set before there was a node to tag, so the tag is written now. The
    // node is kept, and later terrain changes update it through the same method.
    UpdateLayer();
    return *_graphNode;
}

void HexCreator::ApplyBuilding(InteractionActionType building)
{
    using enum InteractionActionType;
    // Resets `_buildingType` to None, so the new type must be assigned after it. The parameter is
    // a copy, which lets RestoreBuilding pass `_buildingType` itself.
    ClearSite();
    // Shows the general building site for water or ground, while `_buildingType` records what is
    // being built.
    SpawnBuilding(_hex.HexDestination().IsWater() ? BuildingWater : BuildingGround);
    _buildingType = building;
    UpdateScenery();
    Updated.Raise();
}

bool HexCreator::ApplyInteraction(InteractionActionType action)
{
    using enum InteractionActionType;
    ClearSite();
    switch (action) {
    case ClearResource:
        _resourceType = ResourceType::None;
        // ClearSite has only hidden the resource. With the type now None, this call removes its
        // model for good.
        UpdateResourceType(false);
        break;
    case Looting:
        // The ruin is stored as a building type, so Rebuild restores it like any other building.
        _buildingType = _cellType == ::CellType::Shallow ? DestroyedWater : DestroyedGround;
        Updated.Raise();
        SpawnBuilding(_buildingType);
        break;
    // ClearSite has already taken the building away, and what remains is to show again the
    // resource it hid.
    case Remove: ShowResource(); break;
    default: _buildingType = action; SpawnBuilding(action);
    }
    UpdateScenery();
    Updated.Raise();
    return action != Remove;
}

void HexCreator::ClearSite()
{
    HideResource();
    if (_effectsManager)
        _effectsManager->Create(EffectType::Build, Object().Position());
    RemoveUpgradeModel();
}

void HexCreator::SpawnBuilding(InteractionActionType action)
{
    const auto* upgrade = Improvements().Find(action);
    // A type without an entry or without a model draws nothing, yet the callers still record it as
    // the hex's building.
    if (!upgrade || !(*upgrade)->Model)
        return;
    _upgradeModel = &_surface->CreateChild("Building");
    StartIdleAnywhere(_upgradeModel->Add<Model>((*upgrade)->Model));
}

void HexCreator::RemoveUpgradeModel()
{
    // Reset before UpdateScenery runs, because that method reads the type to decide whether the
    // land is bare.
    _buildingType = InteractionActionType::None;
    if (_upgradeModel)
        _upgradeModel->DestroyImmediate();
    UpdateScenery();
}

void HexCreator::SetFogActive(bool isActive)
{
    _surface->SetActive(!isActive);
    const auto lay = [isActive](HexFog& fog) { isActive ? fog.Show() : fog.Hide(); };
    lay(*_fog);
    // Banks beyond the map's edge follow this hex's fog. They are held by handle, and any that no
    // longer exist are skipped.
    for (const Handle<HexFog>& bank : _fogPastEdge) {
        if (bank)
            lay(*bank);
    }
}

void HexCreator::AddFogPastEdge(HexFog& bank)
{
    _fogPastEdge.emplace_back(&bank);
    // A bank added while the fog already lies would otherwise stay out of step until the next
    // SetFogActive.
    if (_fog->IsShown())
        bank.Show();
}

void HexCreator::ShowResource()
{
    if (_hexResource)
        _hexResource->Object().SetActive(true);
}

void HexCreator::HideResource()
{
    if (_hexResource)
        _hexResource->Object().SetActive(false);
}

void HexCreator::SetBuildState(bool canBuild)
{
    // The marker is made the first time building is allowed, and after that it is only shown or
    // hidden.
    if (canBuild && !_buildEffect) {
        _buildEffect = &_surface->CreateChild("Build marker");
        _buildEffect->Add<Model>(SETTINGS->BuildEffect);
    }
    if (_buildEffect)
        _buildEffect->SetActive(canBuild);
}

void HexCreator::UpdateCellType()
{
    if (_cellType != ::CellType::None) {
        SetHexHeight(HeightOf(_cellType));
        // The tint is picked at random on each call, so updating the same terrain again may change
        // its shade.
        _ground->Tint = GetRandomMaterial(_cellType);
        _scenery->SetName(SETTINGS->CellTypes->CellSettings[_cellType].Scenery);
    }
    UpdateScenery();
    UpdateLayer();
}

void HexCreator::UpdateScenery()
{
    // A mountain keeps its scenery under a resource, building or city. Other terrain shows its
    // scenery only while it has none of them.
    const bool isBare =
        _resourceType == ResourceType::None && _buildingType == InteractionActionType::None && !_hex.IsCity();
    _scenery->Object().SetActive(_scenery->Name() && (isBare || IsMountainCell(_cellType)));
}

void HexCreator::UpdateResourceType(bool randomize)
{
    if (_hexResource)
        _hexResource->Kill();
    if (_resourceType == ResourceType::None)
        return;

    _hexResource = &SETTINGS->ResourceTypes->GetResource(_resourceType);
    _hexResource->SetParent(*_surface);
    if (randomize)
        _hexResource->Randomize();
}

void HexCreator::UpdateLayer()
{
    if (_cellType == ::CellType::None) {
        Object().SetLayer(0);
        return;
    }
    Object().SetLayer(IsMountainCell(_cellType) ? MOUNTAIN_LAYER : HEX_LAYER);
    // There is no node before InitNode, and until then only the layer is set.
    if (_graphNode)
        _graphNode->Tag = GraphTagOf(_cellType);
}

void HexCreator::SetHexHeight(int height)
{
    _ground->Object().SetActive(height >= 0);
    if (height < 0)
        return;
    // A height beyond the list throws std::out_of_range here and does not leave a hex without
    // ground.
    _ground->SetName(SETTINGS->Meshes.at(height));
    StartIdleAnywhere(*_ground);
}

Color HexCreator::GetRandomMaterial(::CellType type)
{
    return Random::Looks().Pick(SETTINGS->CellTypes->CellSettings[type].Materials);
}
