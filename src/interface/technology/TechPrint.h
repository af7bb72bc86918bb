/*
 * Carries the name, icon, shape and tier of one opening to its template as plain values.
 */
#pragma once

#include "engine/assets/Sprite.h"
#include "framework/ui/base/Widget.h"

/// One of the things that a technology opens, on its card.
class TechPrint : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(TechPrintBase)

public:
    // Marks an opening without a tier, such as a unit.
    static constexpr int NO_TIER = -1;

    void SetActive(bool value) { setVisible(value); }

    // Also makes the print visible, so a caller that hides all prints first need not show the
    // filled ones.
    void Set(std::string_view name, const Sprite& icon, bool isCircle, int tier)
    {
        SetActive(true);
        _name = ToQt(name);
        _icon = ToQt(icon.Name);
        _isCircle = isCircle;
        _tier = tier;
    }

private:
    TEMPLATE_VALUE(QString, name, {})
    TEMPLATE_VALUE(QString, icon, {})
    TEMPLATE_VALUE(bool, isCircle, false)
    TEMPLATE_VALUE(int, tier, NO_TIER)
};
