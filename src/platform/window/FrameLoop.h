#pragma once

#include "platform/rendering/FrameBuilder.h"
#include "platform/rendering/WorldView.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QQuickWindow;

/// Steps the game at the target frame rate and has each step drawn. A hidden window is stepped but not drawn.
class FrameLoop final : public QObject {
public:
    /// Before the window is shown.
    FrameLoop(QQuickWindow& window, std::function<void(float realSeconds)> step);

    void Start();

    /// Hands the world as it now stands to the window.
    void Present();

private:
    void OnFrameDue();
    void RunFrame();

    QQuickWindow& _window;
    std::function<void(float)> _step;
    FrameBuilder _frames;
    WorldView _view;
    QTimer _nextFrame;
    QElapsedTimer _clock;
    std::chrono::nanoseconds _lastStep{0};
    std::chrono::nanoseconds _due{0};
};
