/*
 * Declares the dialog between choosing an improvement and building it. Its owner calls Show with a
 * city and listens to Confirmed, while the dialog itself works out price and obstacles. The
 * template reads the flags and texts that the Present methods set.
 */
#pragma once

#include "civilisations/improvements/InteractionActionType.h"
#include "framework/ui/base/Picture.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHidePanel.h"
#include "framework/ui/text/Label.h"

class CityModifier;
class MiracleController;
class TechnologiesPanel;
struct GlobalSOContainer;
struct HexUpgrade;
struct TechnologyInfo;

/// The build dialog: what an improvement gives, its price and what stands in the way.
class PurchasePanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(PurchasePanelBase)

public:
    /// The player wants it built, and may have it.
    CallbackList<InteractionActionType> Confirmed;

    // Can be called again while open to switch to another improvement. The city must belong to a
    // fraction, as its owner sets the price and the figures.
    void Show(InteractionActionType action, bool techAvailable, CityModifier& city);
    void Hide();

    /// Buys the improvement, or leads to the technology that it needs.
    void Click();

    ShowHidePanel& Panel() const { return *_showHidePanel; }

private:
    // What prevents the purchase. Only None lets Confirmed be raised.
    enum class Obstacle { None, AlreadyBuilt, WonderIsTaken, NoTechnology, OutOfLimits, NoMoney };

    TEMPLATE_PART(ShowHidePanel, showHidePanel)
    TEMPLATE_PART(Picture, icon)
    TEMPLATE_PART(Label, name)
    TEMPLATE_PART(Label, description)
    TEMPLATE_PART(Label, points)
    TEMPLATE_PART(Label, population)
    TEMPLATE_PART(Label, income)
    TEMPLATE_PART(Label, miracleDescription)
    TEMPLATE_PART(Label, warning)
    TEMPLATE_PART(Label, buttonText)
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_PART(SimpleButton, closeButton)
    TEMPLATE_VALUE(int, tier, 0)
    TEMPLATE_VALUE(bool, isAffordable, true)
    TEMPLATE_VALUE(bool, leadsToTechnology, false)

    void Awake() override;
    void PresentImprovement();
    void PresentTerms();
    float Price() const;
    bool IsAffordable() const;
    Obstacle FirstObstacle() const;
    std::string WarningOf(Obstacle obstacle) const;
    const TechnologyInfo& NeededTechnology() const;

    // Null until the first Show. Click checks that the dialog is shown before it gets this far.
    const HexUpgrade* _lastUpgrade = nullptr;
    Handle<CityModifier> _city;
    // Stays as the caller gave it until the next Show, whereas wonder ownership, limits and gold
    // are read anew each time.
    bool _techAvailable = false;

    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<MiracleController> _miracleController;
    Inject<TechnologiesPanel> _technologiesPanel;
};
