#pragma once

#include "framework/ui/base/Widget.h"

/// Lets a template scroll a Flickable sideways, by fractions of the whole way.
class MoveScrollRect : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Only between the ends.
    Q_INVOKABLE void move(qreal value) const;

    /// By `value` a second, when called every frame. It can leave an end, but not pass one.
    Q_INVOKABLE void moveDeltaTime(qreal value) const;

private:
    TEMPLATE_PART(QQuickItem, scrollRect)
};
