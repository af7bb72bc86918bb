#pragma once

class CityModifier;
class Unit;

/// The widgets that float above units and cities. Each follows its owner's callbacks and goes when its owner does.
class OverheadWidgetsPort {
public:
    virtual ~OverheadWidgetsPort() = default;

    virtual void CreateCityWidget(CityModifier& city) = 0;
    virtual void CreateUnitWidget(Unit& unit) = 0;

    /// For a change that the unit's own callbacks do not announce, such as a new owner.
    virtual void UpdateUnitWidget(Unit& unit) = 0;
    /// Dims the widget of a unit that has spent its action.
    virtual void SetUnitWidgetDimmed(Unit& unit, bool isDimmed) = 0;
    /// Shrinks the widget away under the fog and grows it back; a duration of 0 does so at once.
    virtual void SetUnitWidgetVisible(Unit& unit, bool isVisible, float duration) = 0;
};
