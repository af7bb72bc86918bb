/*
 * Works out which actions a hex offers and carries out the chosen one. A city offers nothing, a
 * building offers its removal and replacements, and other hexes offer builds by resource or,
 * failing those, by terrain. ApplyAction splits into looting, wonder stages and plain builds; the
 * last two then refresh the city before the panel. _buildStady ties these paths together: it
 * counts a wonder's stages, and above 0 it means that the MiracleController must be told when the
 * wonder goes.
 */
#include "civilisations/improvements/ImprovmentModifier.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/IsImprovmentChecker.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "civilisations/wonders/MiracleController.h"
#include "framework/utilities/ListSupport.h"
#include "ports/SelectionPanelsPort.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/ModifiableHex.h"
#include "world/visuals/HexBounce.h"

namespace {

// A forest gives two actions, Lamber and ClearResource, so one upgrade that unlocks forests can
// list both with the same availability.
std::vector<InteractionActionType> ActionsOf(ResourceType resource)
{
    using enum InteractionActionType;
    switch (resource) {
    case ResourceType::ForestPlain:
    case ResourceType::ForestSnow:
    case ResourceType::ForestDesert: return {Lamber, ClearResource};
    case ResourceType::Sheeps: return {PastureSheeps};
    case ResourceType::Cows: return {PastureCows};
    case ResourceType::Stone: return {Mine};
    case ResourceType::Wheat: return {Mill};
    case ResourceType::Fish: return {Fishing};
    case ResourceType::None: break;
    }
    return {};
}

/// An action keeps the state with which it was first listed.
void ListOnce(ImprovmentModifier::Actions& actions, InteractionActionType action, bool isAvailable)
{
    if (!actions.ContainsKey(action))
        actions.FastAdd(action, isAvailable);
}

} // namespace

ImprovmentModifier::Actions ImprovmentModifier::GetAvailableActionsForBuild(const Fraction& fraction) const
{
    Actions actions;
    if (Modifiable().IsCity())
        return actions;

    if (HasImprovment()) {
        OfferOnBuilding(actions, fraction);
        return actions;
    }
    // Ruins and wrecks are not improvements, so such a hex comes here and is offered builds like
    // an empty one.
    if (!OfferOnResource(actions, fraction))
        OfferOnTerrain(actions, fraction);
    // The hex's present state is no offer: one already at ClearResource doesn't list it again.
    actions.RemoveAtKey(BuildingType());
    return actions;
}

void ImprovmentModifier::AddAction(Actions& actions, const Fraction& civilization, const HexUpgrade& upgrade,
                                   InteractionActionType action)
{
    ListOnce(actions, action, civilization.Progress().CheckUpgradeAvalialbe(upgrade));
}

void ImprovmentModifier::OfferOnBuilding(Actions& actions, const Fraction& fraction) const
{
    actions.Add(InteractionActionType::Remove, true);
    for (const auto& [type, upgrade] : Table().Upgrades) {
        // A wonder under construction finds its next stage here if its own type is among those it
        // replaces.
        if (Contains(upgrade->CanBuildImprovment, BuildingType()))
            AddAction(actions, fraction, *upgrade, upgrade->BuildType);
    }
}

bool ImprovmentModifier::OfferOnResource(Actions& actions, const Fraction& fraction) const
{
    const ResourceType resource = Modifiable().HexCreator().Resource();
    bool isOffered = false;
    const auto offer = [&](const HexUpgrade& upgrade, InteractionActionType action) {
        AddAction(actions, fraction, upgrade, action);
        isOffered = true;
    };

    for (const auto& [type, upgrade] : Table().Upgrades) {
        if (Contains(upgrade->CanBuild, resource)) {
            // A wonder that exists already is listed as unavailable and leaves isOffered alone, so
            // by itself it doesn't keep the terrain's builds off the list.
            if (_miracleController->HasMiracle(type)) {
                ListOnce(actions, type, false);
                continue;
            }
            for (const InteractionActionType action : ActionsOf(resource))
                offer(*upgrade, action);
        }
        // None among the replaced buildings marks a first build, which is offered whatever the
        // resource and counts as an offer, so OfferOnTerrain is then skipped.
        if (Contains(upgrade->CanBuildImprovment, InteractionActionType::None))
            offer(*upgrade, upgrade->BuildType);
    }
    return isOffered;
}

void ImprovmentModifier::OfferOnTerrain(Actions& actions, const Fraction& fraction) const
{
    const CellType terrain = Modifiable().HexCreator().CellType();
    const CityModifier* city = Modifiable().FractionHexModifier().City();
    for (const auto& [type, upgrade] : Table().Upgrades) {
        // A city that has a dock isn't offered another: the entry is left out altogether rather
        // than listed as unavailable.
        const bool isSecondDock = type == InteractionActionType::Dock && city && city->HasDock();
        if (isSecondDock || !Contains(upgrade->CanBuildCells, terrain))
            continue;
        if (_miracleController->HasMiracle(type))
            ListOnce(actions, type, false);
        else
            AddAction(actions, fraction, *upgrade, type);
    }
}

void ImprovmentModifier::ApplyAction(InteractionActionType action)
{
    if (action == InteractionActionType::Looting) {
        // Must come before the interaction, because it reports the wonder by the hex's current
        // building type.
        DemolishWonder();
        Modifiable().HexCreator().ApplyInteraction(action);
        return;
    }

    CityModifier* city = Modifiable().FractionHexModifier().City();
    if (!city)
        return;
    const HexUpgrade& upgrade = *Table().Upgrades[action];
    if (upgrade.IsMiracle())
        BuildWonderStage(upgrade, *city);
    else
        Build(upgrade, *city);

    // The panels read the city's figures and limits, so those come first.
    city->UpdateState(false);
    city->CityInteractions().UpdateBuildsRange();
    RefreshPanel();
    Modifiable().HexBounce().BounceUp();
}

void ImprovmentModifier::BuildWonderStage(const HexUpgrade& wonder, CityModifier& city)
{
    HexCreator& hex = Modifiable().HexCreator();
    // With a BuildsCount of 3, the counter goes to 1 and 2 through ApplyBuilding, and reaching 3
    // completes the wonder through ApplyInteraction.
    if (++_buildStady < wonder.Feature->BuildsCount)
        hex.ApplyBuilding(wonder.BuildType);
    else
        hex.ApplyInteraction(wonder.BuildType);

    city.CityInteractions().AddBuidlingsCount();
    city.CityInteractions().BuyBuilding(wonder);
    _miracleController->OnMiracleBuild(wonder.BuildType, *city.Owner(), Modifiable().HexDestination());
}

void ImprovmentModifier::Build(const HexUpgrade& upgrade, CityModifier& city)
{
    // A plain build over a wonder ends it first, while BuildingType still names it.
    DemolishWonder();
    // A refused interaction is neither counted nor charged.
    if (!Modifiable().HexCreator().ApplyInteraction(upgrade.BuildType))
        return;
    city.CityInteractions().AddBuidlingsCount();
    city.CityInteractions().BuyBuilding(upgrade);
}

void ImprovmentModifier::DemolishWonder()
{
    if (_buildStady > 0)
        _miracleController->OnMiracleDestroyed(BuildingType());
    // Clearing the counter lets a later wonder on this hex start from stage 1.
    _buildStady = 0;
}

void ImprovmentModifier::RefreshPanel()
{
    if (!_isSelected)
        return;
    // The hex may have just become a dock while selected, so its build panel gives way to the dock
    // panel, which OnSelected opens.
    if (BuildingType() == InteractionActionType::Dock) {
        _panels->HideUpgradablePanel();
        OnSelected();
    } else {
        _panels->UpdateUpgradablePanel(*this);
    }
}

void ImprovmentModifier::OnSelected()
{
    _isSelected = true;
    if (BuildingType() != InteractionActionType::Dock) {
        _panels->ShowUpgradablePanel(*this);
    } else if (CityModifier* city = Modifiable().FractionHexModifier().City()) {
        _isDockPanelShown = true;
        _panels->ShowDockPanel(*city);
    }
}

void ImprovmentModifier::OnUnselected()
{
    _isSelected = false;
    // Goes by the panel that was opened, not by the building, which may have changed while the hex
    // was selected.
    if (std::exchange(_isDockPanelShown, false))
        _panels->HideDockPanel();
    else
        _panels->HideUpgradablePanel();
}

bool ImprovmentModifier::HasImprovment() const
{
    return IsImprovmentChecker::Check(BuildingType());
}

std::string ImprovmentModifier::GetImprovmentName() const
{
    return Table().Upgrades[BuildingType()]->NameLocale();
}

const CellImprovments& ImprovmentModifier::Table() const
{
    return *_globalSOContainer->CellImprovments;
}

InteractionActionType ImprovmentModifier::BuildingType() const
{
    return Modifiable().HexCreator().BuildingType();
}
