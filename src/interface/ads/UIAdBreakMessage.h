#pragma once

#include "framework/ui/text/Label.h"

/// The thanks after an ad break: a ribbon that unrolls, waits and rolls up.
class UIAdBreakMessage : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIAdBreakMessageBase)

public:
    void Show(int a_amount);
    void Hide();

private:
    TEMPLATE_PART(Label, rewardText)
    TEMPLATE_PART(Label, rewardAmount)

    /// In the pixels of a screen 1080 wide.
    TEMPLATE_VALUE(QSizeF, animationRect, {})

    Tween Unroll(float width);
};
