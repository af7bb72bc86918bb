#pragma once

#include "civilisations/improvements/InteractionActionType.h"
#include "engine/records/SerializableDictionary.h"
#include "world/hexes/HexModifier.h"

#include <string>

class CityModifier;
class Fraction;
class MiracleController;
class SelectionPanelsPort;
struct CellImprovments;
struct GlobalSOContainer;
struct HexUpgrade;

/// A hex's building slot: what can be done with it, and the doing.
class ImprovmentModifier final : public HexModifier {
public:
    /// Each action, and whether the civilisation may take it.
    using Actions = SerializableDictionary<InteractionActionType, bool>;

    /// Leaves gold and the city's limits out of account. A wonder lists its own next stage even when it is complete.
    Actions GetAvailableActionsForBuild(const Fraction& fraction) const;

    /// Builds for the owner of the territory, who pays whatever it has. Only looting needs no owner.
    void ApplyAction(InteractionActionType action);

    /// The stages built of the wonder on this hex; 0 for anything else.
    int BuildStady() const { return _buildStady; }
    void SetBuildStady(int stages) { _buildStady = stages; }

    bool HasImprovment() const;
    std::string GetImprovmentName() const;

    int GetPriority() const override { return 2; }
    void OnSelected() override;
    void OnUnselected() override;

private:
    const CellImprovments& Table() const;
    InteractionActionType BuildingType() const;

    static void AddAction(Actions& actions, const Fraction& civilization, const HexUpgrade& upgrade,
                          InteractionActionType action);
    void OfferOnBuilding(Actions& actions, const Fraction& fraction) const;
    /// False when nothing was offered: neither the resource's own actions nor a first build.
    bool OfferOnResource(Actions& actions, const Fraction& fraction) const;
    void OfferOnTerrain(Actions& actions, const Fraction& fraction) const;

    void BuildWonderStage(const HexUpgrade& wonder, CityModifier& city);
    void Build(const HexUpgrade& upgrade, CityModifier& city);
    void DemolishWonder();
    void RefreshPanel();

    int _buildStady = 0;
    bool _isSelected = false;
    bool _isDockPanelShown = false;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<MiracleController> _miracleController;
    Inject<SelectionPanelsPort> _panels;
};
