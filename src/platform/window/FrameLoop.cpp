/*
 * Drives the game from a single-shot timer: each timeout runs a step, draws if the window is
 * exposed, and then sets the timer for the next frame.
 */
#include "platform/window/FrameLoop.h"

#include "engine/core/Application.h"

#include <QQuickWindow>

using namespace std::chrono;

namespace {

/// After a longer pause, such as a suspended device, the game picks up where it was.
constexpr float LONGEST_FRAME = 0.1F;

} // namespace

FrameLoop::FrameLoop(QQuickWindow& window, std::function<void(float)> step)
    : _window(window), _step(std::move(step)), _frames(ModelLibrary::OfContent()), _view(window)
{
    _nextFrame.setSingleShot(true);
    _nextFrame.setTimerType(Qt::PreciseTimer);
    connect(&_nextFrame, &QTimer::timeout, this, &FrameLoop::OnFrameDue);
}

void FrameLoop::Start()
{
    _clock.start();
    _nextFrame.start(0);
}

void FrameLoop::Present()
{
    _view.Show(_frames.Build());
    _window.update();
}

void FrameLoop::OnFrameDue()
{
    RunFrame();
    const int rate = Application::Get().TargetFrameRate;
    const nanoseconds now(_clock.nsecsElapsed());
    // Counting from the last due time keeps small delays from adding up. At 50 frames a second, a
    // frame due at 100 ms that ends at 105 is followed by one at 120; if it ends at 130, the next
    // starts at once and the missed time is dropped.
    _due = std::max(now, _due + (rate > 0 ? nanoseconds(1s) / rate : 0ns));
    _nextFrame.start(floor<milliseconds>(_due - now));
}

void FrameLoop::RunFrame()
{
    const nanoseconds now(_clock.nsecsElapsed());
    _step(std::min(duration<float>(now - std::exchange(_lastStep, now)).count(), LONGEST_FRAME));
    if (_window.isExposed())
        Present();
}
