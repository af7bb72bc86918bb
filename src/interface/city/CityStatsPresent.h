#pragma once

#include "framework/ui/text/Label.h"

class CityModifier;

/// A city's figures: its growth, its income, and what it may still buy in this turn.
class CityStatsPresent : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(CityStatsPresentBase)

public:
    void Present(const CityModifier& city);

private:
    TEMPLATE_PART(Label, population)
    TEMPLATE_PART(Label, income)
    TEMPLATE_PART(Label, units)
    TEMPLATE_PART(Label, buildings)
    TEMPLATE_VALUE(QColor, limitColor, {})
    TEMPLATE_VALUE(QColor, noLimitColor, {})

    /// The used count stands out while there is room left; a limit of 0 stands out only where `marksNoRoom`.
    std::string UsedOf(int used, int limit, bool marksNoRoom) const;
};
