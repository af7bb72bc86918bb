#pragma once

class CityModifier;
class ImprovmentModifier;
class TechnologyElement;
class Unit;

/// The panels that open for whatever the player has selected. Each decides for itself whether it has anything to show.
class SelectionPanelsPort {
public:
    virtual ~SelectionPanelsPort() = default;

    virtual void ShowCityPanel(CityModifier& city) = 0;
    virtual void HideCityPanel() = 0;

    /// `city` is the one whose territory holds the dock.
    virtual void ShowDockPanel(CityModifier& city) = 0;
    virtual void HideDockPanel() = 0;

    virtual void ShowUpgradablePanel(ImprovmentModifier& hex) = 0;
    /// Reopens the panel after an action has changed the hex.
    virtual void UpdateUpgradablePanel(ImprovmentModifier& hex) = 0;
    virtual void HideUpgradablePanel() = 0;

    virtual void ShowUnitPanel(Unit& unit) = 0;
    virtual void HideUnitPanel() = 0;

    virtual void SelectTechnology(TechnologyElement& element, int price, bool isAvailable, bool isUnlocked) = 0;
};
