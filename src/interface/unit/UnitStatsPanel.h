/*
 * A widget of three labels that are filled together from one unit, which it does not keep.
 */
#pragma once

#include "framework/ui/text/Label.h"

class Unit;

/// A unit's health, attack and upkeep.
class UnitStatsPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(UnitStatsPanelBase)

public:
    void Present(const Unit& unit);

private:
    TEMPLATE_PART(Label, health)
    TEMPLATE_PART(Label, damage)
    TEMPLATE_PART(Label, maintenace)
};
