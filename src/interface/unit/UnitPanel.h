/*
 * A widget for one selected unit, made of a stats panel, four action cards and a show/hide panel.
 * The unit sits in a handle, and SelectedUnit gives it out as a plain pointer. UpgradeOnOffer
 * produces an optional Upgrade, and CanPay judges such a record.
 */
#pragma once

#include "framework/ui/panels/ShowHidePanel.h"
#include "interface/selection/ActionCard.h"
#include "interface/unit/UnitStatsPanel.h"

#include <optional>

class HapticsManager;
class UnitSpawner;
struct GlobalSOContainer;
struct HexUpgrade;
struct UnitSettings;

/// The sheet of one of the human's units: its figures, and what it can do where it stands.
class UnitPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(UnitPanelBase)

public:
    /// Ignored while the sheet is open on another unit.
    void Show(Unit& unit);
    void Hide();

    void PrivatizeCity();
    void Looting();
    void UpgradeUnit();
    void Remove();

    Unit* SelectedUnit() const { return _selectedUnit; }
    ShowHidePanel& Panel() const { return *_showHidePanel; }

private:
    // Next is a reference, so the settings it names must outlive the offer. It also means that an
    // Upgrade can be copied but not assigned over.
    struct Upgrade {
        const UnitSettings& Next;
        int Level;
        int Price;
    };

    TEMPLATE_PART(ShowHidePanel, showHidePanel)
    TEMPLATE_PART(UnitStatsPanel, unitStatsPanel)
    TEMPLATE_PART(ActionCard, privatizeCityButton)
    TEMPLATE_PART(ActionCard, lootingImprovmentButton)
    TEMPLATE_PART(ActionCard, upgradeButton)
    TEMPLATE_PART(ActionCard, removeButton)

    void Awake() override;
    void UpdateState();
    bool CanCapture() const;
    const HexUpgrade* ImprovementToLoot() const;
    std::optional<Upgrade> UpgradeOnOffer() const;
    bool CanPay(const Upgrade& upgrade) const;

    Handle<Unit> _selectedUnit;

    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<HapticsManager> _hapticsManager;
    Inject<UnitSpawner> _unitSpawner;
};
