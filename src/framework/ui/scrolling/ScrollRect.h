#pragma once

#include <QQuickItem>

/// A Flickable's horizontal position, from 0 at the left end to 1 at the right. It overshoots while it bounces.
class ScrollRect {
public:
    explicit ScrollRect(QQuickItem& flickable) : _flickable(flickable) {}

    qreal HorizontalPosition() const { return Range() > 0 ? _flickable.property("contentX").toReal() / Range() : 0; }
    void SetHorizontalPosition(qreal position) const { _flickable.setProperty("contentX", position * Range()); }

private:
    qreal Range() const { return std::max(0.0, _flickable.property("contentWidth").toReal() - _flickable.width()); }

    QQuickItem& _flickable;
};
