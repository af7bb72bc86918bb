#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "interface/selection/PriceParent.h"

/// One thing that can be done with the selection: a button with its badges.
class ActionCard : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActionCardBase)

public:
    static constexpr int NO_TIER = -1;

    SimpleButton& Button() const { return *_button; }
    PriceParent& Price() const { return *_price; }

    /// A round card acts at once; a square one opens a dialog.
    void SetRound(bool isRound) { _isRound = isRound; }
    void SetTier(int tier) { _tier = tier; }
    void SetTint(Color tint) { _tint = ToQt(tint); }
    void SetOutOfLimits(bool isOut) { _isOutOfLimits = isOut; }

    /// Shows the price, and makes the button available if it can be paid.
    void SetCost(std::string_view cost, bool isAffordable);
    void SetGain(std::string_view gain);

private:
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_PART(PriceParent, price)
    TEMPLATE_VALUE(bool, isRound, false)
    TEMPLATE_VALUE(int, tier, NO_TIER)
    TEMPLATE_VALUE(QColor, tint, Qt::transparent)
    TEMPLATE_VALUE(bool, isOutOfLimits, false)
};
