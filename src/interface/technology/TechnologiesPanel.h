#pragma once

#include "interface/technology/EpochLabel.h"
#include "interface/technology/OpenTechPanel.h"
#include "interface/technology/TechTreeView.h"

class PlayerTechnologyTree;
class UIController;

/// The technology screen: the tree, and over it the card of one technology. It covers the map, which then cannot zoom.
class TechnologiesPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(TechnologiesPanelBase)

public:
    void Show();
    void Hide();
    void Select(TechnologyElement& element, int price, bool isAvailable, bool isUnlocked);

    /// Opens the screen at that technology's card.
    void ShowAtElement(TechnologyType technologyType);

    ShowHidePanel& Panel() const { return *_showHidePanel; }
    OpenTechPanel& Card() const { return *_openTechPanel; }
    TechTreeView& Tree() const { return *_tree; }
    SimpleButton& CloseButton() const { return *_closeButton; }

private:
    TEMPLATE_PART(ShowHidePanel, showHidePanel)
    TEMPLATE_PART(OpenTechPanel, openTechPanel)
    TEMPLATE_PART(TechTreeView, tree)
    TEMPLATE_PART(EpochLabel, epochLabel)
    TEMPLATE_PART(Label, technologiesCount)
    TEMPLATE_PART(Label, gold)
    TEMPLATE_PART(SimpleButton, openButton)
    TEMPLATE_PART(SimpleButton, closeButton)

    void Awake() override;
    void UpdateTree();
    void OnTreeUpdated();
    Fraction& Human() const;

    Inject<PlayersManager> _playersManager;
    Inject<PlayerTechnologyTree> _playerTechnologyTree;
    Inject<UIController> _uIController;
};
