#pragma once

#include "framework/ui/base/Widget.h"
#include "framework/ui/scrolling/ScrollRect.h"

/// Slides a handle between its own left and right edges, to show how far a Flickable has been scrolled.
class ScrollBarHandler : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void valueChanged() const
    {
        const qreal position = std::clamp(ScrollRect(*_scrollRect).HorizontalPosition(), 0.0, 1.0);
        _handle->setX((width() - _handle->width()) * position);
    }

private:
    TEMPLATE_PART(QQuickItem, scrollRect)
    TEMPLATE_PART(QQuickItem, handle)
};
