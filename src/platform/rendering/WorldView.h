#pragma once

#include "platform/rendering/Frame.h"

#include <memory>

class QQuickWindow;

/// Puts the world under a window's interface. Make it before the window is shown; either may be destroyed first.
/// A window that does not draw with OpenGL, as in tests, is left as it is.
/// Edges are smoothed on a graphics card, unless the window's format already sets a number of samples.
class WorldView {
public:
    explicit WorldView(QQuickWindow& window);

    /// Hands over what the window's next frames show.
    void Show(Frame frame);

private:
    class Stage;

    std::shared_ptr<Stage> _stage;
};
