#pragma once

#include "engine/maths/Maths.h"
#include "framework/ui/base/UiRoot.h"

#include <QQmlEngine>
#include <QQuickWindow>

/// The window that holds the interface, scaled so that a 360 x 640 portrait screen always fits.
/// It reports the screen, the pointers and the focus to the engine. It also works without ever being shown.
class GameWindow final : public QQuickWindow {
public:
    static constexpr QSize DESIGN_SIZE{360, 640};

    explicit GameWindow(QSize size);
    ~GameWindow() override;

    /// Resizes at once, where resize() waits for the window system.
    void SetSize(QSize size);
    QQuickItem& Screen() const { return *_screen; }

    /// What takes the presses that reach the world.
    QQuickItem& Surface() const { return *_surface; }

private:
    bool event(QEvent* event) override;
    void ReportInput(const QEvent& event) const;
    void ReportTouches(const QTouchEvent& event) const;
    Vec2 ToScreenPoint(QPointF windowPoint) const;
    void FitScreen();

    QQmlEngine _qml;
    std::unique_ptr<QQuickItem> _screen;
    QQuickItem* _surface = nullptr;
    UiRoot _uiRoot;
};
