#pragma once

#include "interface/overhead/OverheadWidget.h"

class CityModifier;

/// A city's name plate. The human's also shows one point for each army slot.
class CityInfoPanel : public OverheadWidget {
    Q_OBJECT
    QML_NAMED_ELEMENT(CityInfoPanelBase)

public:
    void Initialize(CityModifier& city);
    void Kill() { Destroy(); }

private:
    TEMPLATE_VALUE(bool, alwaysFullStats, false)
    TEMPLATE_VALUE(QString, cityName, {})
    TEMPLATE_VALUE(QString, emblem, {})
    TEMPLATE_VALUE(QColor, ownerColor, {})
    TEMPLATE_VALUE(bool, isFull, false)
    TEMPLATE_VALUE(int, armySlots, 0)
    TEMPLATE_VALUE(int, armyCount, 0)

    Vec3 WorldPoint() const override;
    void OnCityUpdated();

    Handle<CityModifier> _city;
};
