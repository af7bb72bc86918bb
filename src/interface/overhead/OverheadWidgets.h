#pragma once

#include "engine/records/SerializableDictionary.h"
#include "interface/overhead/InterfaceCover.h"
#include "interface/overhead/UnitInfoPanel.h"
#include "ports/OverheadWidgetsPort.h"

/// The layer of all widgets that hang over the world. It makes them, and moves them once the frame is complete.
/// They give way to the interface above them: one that a bar, a button or a panel would cover hides until it is clear.
class OverheadWidgets : public Widget, public OverheadWidgetsPort {
    Q_OBJECT
    QML_ELEMENT

public:
    void CreateCityWidget(CityModifier& city) override;
    void CreateUnitWidget(Unit& unit) override;
    void UpdateUnitWidget(Unit& unit) override;
    void SetUnitWidgetDimmed(Unit& unit, bool isDimmed) override;
    void SetUnitWidgetVisible(Unit& unit, bool isVisible, float duration) override;

    /// All of a unit's changes in one frame make one popup, which outlives the unit.
    void PostponePopup(const Unit& unit, int difference);

private:
    /// The interface over the world. Whatever of it is drawn hides the widgets under it.
    TEMPLATE_LIST(QQuickItem, covers)

    struct Popup {
        Vec3 Position;
        int Difference = 0;
    };

    void Awake() override;
    Routine FollowWorld();
    void ShowPopups();
    UnitHealthChangedVisualizer& SparePopup();
    template <class T>
    T& Create(const char* templateName);

    /// Null once the unit is dead.
    UnitInfoPanel* WidgetOf(const Unit& unit) const;

    std::vector<Handle<OverheadWidget>> _widgets;
    std::vector<Handle<UnitInfoPanel>> _unitWidgets;
    std::vector<Handle<UnitHealthChangedVisualizer>> _sparePopups;
    std::vector<Handle<UnitInfoPanel>> _spareUnitWidgets;
    SerializableDictionary<std::string, Popup> _postponed;
    InterfaceCover _cover{*this};
};
