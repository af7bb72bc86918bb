#pragma once

#include "interface/overhead/OverheadWidget.h"

class EffectsManager;
class Unit;

/// The number that floats up from a unit whose health has changed.
class UnitHealthChangedVisualizer : public OverheadWidget {
    Q_OBJECT
    QML_NAMED_ELEMENT(UnitHealthChangedVisualizerBase)

public:
    /// Rises from above the unit, then hides and is handed to `isOver`, to be shown again for another change.
    void Initialize(Vec3 unitPosition, int difference, std::function<void(UnitHealthChangedVisualizer&)> isOver);

private:
    TEMPLATE_VALUE(QString, text, {})
    TEMPLATE_VALUE(bool, isDamage, false)
    TEMPLATE_VALUE(qreal, age, 0)

    Vec3 WorldPoint() const override { return _position; }

    Vec3 _position{0};
};

/// A unit's badge: its owner's colour, its kind, its health and attack, and its two special marks.
class UnitInfoPanel : public OverheadWidget {
    Q_OBJECT
    QML_NAMED_ELEMENT(UnitInfoPanelBase)

public:
    /// When the unit dies the widget hides and is handed to `isOver`, to serve another unit.
    void Initialize(Unit& unit, std::function<void(UnitInfoPanel&)> isOver);
    void UpdateOwner();
    void UpdateInfo();
    void SetAlfaState(bool visible);
    void Grow(bool isShown, float seconds);

    const Unit* Subject() const { return _unit; }

private:
    TEMPLATE_VALUE(QColor, badgeColor, {})
    TEMPLATE_VALUE(QColor, iconColor, {})
    TEMPLATE_VALUE(QString, icon, {})
    TEMPLATE_VALUE(int, health, 0)
    TEMPLATE_VALUE(int, combatPower, 0)
    TEMPLATE_VALUE(bool, hasSecondLife, false)
    TEMPLATE_VALUE(bool, killsBack, false)
    TEMPLATE_VALUE(qreal, shake, 0)
    TEMPLATE_VALUE(qreal, pulse, 0)

    Vec3 WorldPoint() const override;
    void OnHealthChanged(int requested);
    void OnDie();

    Inject<EffectsManager> _effectsManager;
    Handle<Unit> _unit;
    Tween _fade;
    Tween _growing;
    Tween _reaction;
    std::function<void(UnitInfoPanel&)> _isOver;
};
