/*
 * Hooks the world's drawing into a Qt Quick window. Show leaves a frame with the Stage on the main
 * thread, the render thread picks it up while the two are synchronised, and it is drawn before the
 * interface in the same render pass. The window's signals drive the Stage from opening the
 * renderer to closing it, and their handlers share ownership of it, so it can outlive the view.
 */
#include "platform/rendering/WorldView.h"

#include "platform/rendering/WorldRenderer.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>

#include <optional>

namespace {

constexpr int DEPTH_BITS = 24;
constexpr int STENCIL_BITS = 8;
constexpr int SMOOTHING_SAMPLES = 4;

bool IsDrawnInSoftware(const QSurfaceFormat& format)
{
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    QOpenGLContext context;
    context.setFormat(format);
    // Without a working context the answer is the cautious one, and smoothing stays off.
    if (!context.create() || !context.makeCurrent(&surface))
        return true;

    const QByteArray renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    return renderer.contains("llvmpipe") || renderer.contains("softpipe") || renderer.contains("SwiftShader");
}

QSurfaceFormat WorldFormat(QSurfaceFormat format)
{
    if (format.renderableType() == QSurfaceFormat::OpenGLES ||
        QOpenGLContext::openGLModuleType() == QOpenGLContext::LibGLES) {
        format.setVersion(3, 0);
    } else {
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
    }
    format.setDepthBufferSize(DEPTH_BITS);
    format.setStencilBufferSize(STENCIL_BITS);
    // Smoothing triples the work of a software rasteriser.
    if (format.samples() < 0 && !IsDrawnInSoftware(format))
        format.setSamples(SMOOTHING_SAMPLES);
    return format;
}

} // namespace

/// The meeting place of the two threads. The main thread is blocked while `TakeNext` runs, so no lock is needed.
class WorldView::Stage {
public:
    // A frame that has not been taken yet is replaced, so only the latest one is shown.
    void Offer(Frame frame) { _next = std::move(frame); }

    void TakeNext(const QQuickWindow& window)
    {
        // With nothing new, the last frame stays and is drawn again. The exchange also empties
        // _next, which a plain move would leave holding a moved-from frame.
        if (_next)
            _current = std::exchange(_next, std::nullopt);
        // From logical to physical size: 800 by 600 at a ratio of 1.5 gives 1200 by 900.
        _pixels = window.size() * window.effectiveDevicePixelRatio();
    }

    void Open()
    {
        try {
            _renderer.emplace();
        } catch (const std::runtime_error& error) {
            qCritical("%s", error.what());
            // This can run on the render thread, so the exit is passed to the thread of the
            // application object.
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(EXIT_FAILURE); });
        }
    }

    void Draw(QQuickWindow& window)
    {
        if (!_renderer || !_current)
            return;
        window.beginExternalCommands();
        _renderer->Draw(*_current, _pixels);
        QQuickOpenGLUtils::resetOpenGLState();
        window.endExternalCommands();
    }

    void Close() { _renderer.reset(); }

private:
    std::optional<Frame> _next;
    std::optional<Frame> _current;
    QSize _pixels;
    std::optional<WorldRenderer> _renderer;
};

WorldView::WorldView(QQuickWindow& window) : _stage(std::make_shared<Stage>())
{
    if (window.surfaceType() != QSurface::OpenGLSurface)
        return;

    window.setFormat(WorldFormat(window.requestedFormat()));
    // A direct connection runs the step on the thread that emits the signal, where the OpenGL
    // context is current. A queued one would run later on the window's thread.
    const auto onRenderThread = [&window](auto signal, auto step) {
        QObject::connect(&window, signal, &window, step, Qt::DirectConnection);
    };
    onRenderThread(&QQuickWindow::sceneGraphInitialized, [stage = _stage] { stage->Open(); });
    onRenderThread(&QQuickWindow::beforeSynchronizing, [stage = _stage, &window] { stage->TakeNext(window); });
    onRenderThread(&QQuickWindow::beforeRenderPassRecording, [stage = _stage, &window] { stage->Draw(window); });
    onRenderThread(&QQuickWindow::sceneGraphInvalidated, [stage = _stage] { stage->Close(); });
}

void WorldView::Show(Frame frame)
{
    _stage->Offer(std::move(frame));
}
