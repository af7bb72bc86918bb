#pragma once

#include "framework/ui/buttons/SimpleButton.h"

class TechnologyElement;

/// Draws one node of a technology tree, and keeps up with its state, price and place.
class TechnologyElementDrawer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(TechnologyElementDrawerBase)

public:
    static TechnologyElementDrawer& Create(QQuickItem& tree, TechnologyElement& element);
    SimpleButton& Button() const { return *_button; }

private:
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_VALUE(QString, price, {}) ///< Empty unless it can be bought.
    TEMPLATE_VALUE(bool, isAffordable, true)
    TEMPLATE_VALUE(bool, isUnlocked, false)
    TEMPLATE_VALUE(bool, isShadowed, false)

    void Draw();
    void DrawPrice();
    void Place();

    Handle<TechnologyElement> _element;
};
