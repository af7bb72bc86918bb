#pragma once

#include "framework/ui/base/Widget.h"

/// A widget that takes presses from the mouse or from one finger. Points are screen points.
class Pressable : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Pressable(QQuickItem* parent = nullptr);

    /// For those who only watch.
    CallbackList<> WentDown;
    CallbackList<> CameUp;
    CallbackList<> WasLeft; ///< Whenever the held pointer moves outside it.

protected:
    virtual void OnPointerDown(Vec2 /*point*/) {}
    virtual void OnPointerMove(Vec2 /*point*/) {}

    /// Also when the press is taken away, by a scrolling row for instance.
    virtual void OnPointerUp(Vec2 /*point*/) {}

    /// After a release over the widget.
    virtual void OnPointerClick() {}

    void mousePressEvent(QMouseEvent* event) override;

private:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseUngrabEvent() override;
    void Deliver(const QMouseEvent& event, void (Pressable::*handler)(Vec2));

    Vec2 _lastPoint{0};
    bool _isHeld = false;
};
