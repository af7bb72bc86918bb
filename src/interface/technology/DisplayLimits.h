#pragma once

#include "framework/ui/text/Label.h"

class FractionProgress;

/// How many technologies the human has learnt in this turn, of how many.
class DisplayLimits : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(DisplayLimitsBase)

    TEMPLATE_PART(Label, text)
    TEMPLATE_VALUE(QColor, defaultColor, Qt::green)
    TEMPLATE_VALUE(QColor, outOfLimitsColor, Qt::white)

    void Awake() override;
    void Follow(FractionProgress& progress);
    void Display(const FractionProgress& progress);
};
