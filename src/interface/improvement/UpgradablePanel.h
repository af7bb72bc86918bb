#pragma once

#include "civilisations/improvements/ImprovmentModifier.h"
#include "interface/improvement/BuildingStatsPanel.h"
#include "interface/improvement/PurchasePanel.h"
#include "interface/selection/CardRow.h"

#include <optional>

class HapticsManager;
class PlayersManager;

/// The sheet of a hex in the human's territory: what stands there, and what can be done with it.
class UpgradablePanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(UpgradablePanelBase)

public:
    /// Closes instead when the hex has nothing to offer.
    void Show(ImprovmentModifier& modifier);
    void Hide();
    void UpdatePanel(ImprovmentModifier& modifier);

    void Click(int actionNum);
    void ApplyAction(InteractionActionType action);

    ShowHidePanel& Panel() const { return *_showHidePanel; }

    /// The button of an action that is on offer; null for any other.
    SimpleButton* ButtonOf(InteractionActionType action) const;

private:
    TEMPLATE_PART(ShowHidePanel, showHidePanel)
    TEMPLATE_PART(CardRow, cards)
    TEMPLATE_PART(BuildingStatsPanel, buildingStatsPanel)
    TEMPLATE_PART(PurchasePanel, purchasePanel)

    void Awake() override;
    void UpdateState();
    ImprovmentModifier::Actions ListActions() const;
    void Present(ActionCard& card, const HexUpgrade& upgrade) const;
    void PresentWonderStage(ActionCard& card, const HexUpgrade& wonder) const;

    bool IsStandingWonder(const HexUpgrade& upgrade) const;
    bool IsInConstruction(const HexUpgrade& upgrade) const;
    bool CanBuildStage(const HexUpgrade& wonder) const;
    const HexUpgrade& UpgradeOf(InteractionActionType action) const;
    InteractionActionType BuildingType() const;
    CityModifier& City() const;
    Fraction& Human() const;

    Handle<ImprovmentModifier> _selectedModifier;
    ImprovmentModifier::Actions _actions; ///< In the order of their cards.
    std::optional<double> _lastHideTime;

    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<HapticsManager> _hapticsManager;
    Inject<PlayersManager> _playersManager;
};
