#pragma once

#include "framework/ui/base/Widget.h"

/// Slides or scales an item, itself unless the template names another, between hidden and shown, in real time.
class UIShowHideElement : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(bool bFromHidden);
    void Hide(bool bFromShown);

private:
    TEMPLATE_OPTION(QQuickItem, rectTransform)
    TEMPLATE_VALUE(bool, bMove, false)
    TEMPLATE_VALUE(QPointF, hiddenPosition, {})
    TEMPLATE_VALUE(QPointF, shownPosition, {})
    TEMPLATE_VALUE(bool, bScale, false)
    TEMPLATE_VALUE(float, hiddenScale, 0)
    TEMPLATE_VALUE(float, shownScale, 1)
    TEMPLATE_VALUE(float, duration, 0.3F)
    TEMPLATE_VALUE(float, delay, 0)
    TEMPLATE_VALUE(QString, ease, "OutQuad")
    TEMPLATE_VALUE(bool, disableAfterHide, true)

    QQuickItem& Animated() { return _rectTransform ? *_rectTransform : *this; }
    void AnimateTo(QPointF position, float scale, const std::function<void()>& onComplete);
};
