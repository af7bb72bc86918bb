/*
 * Times how fast the game starts, draws and runs its logic in a real window. MeasureDrawing()
 * steps the game from a FrameLoop inside Qt's event loop, while a Visitor, itself a component in
 * the game, goes from the menu into the saved game and drags the map about. Its FrameMeter hears
 * from the window when a frame begins and when it is swapped, perhaps on another thread, so a
 * mutex guards what the two sides share. The Visitor ends the event loop, and only then are its
 * figures read.
 */
#include "bench/DrawBench.h"

#include "app/Constants.h"
#include "app/GameInstance.h"
#include "app/GlobalSOContainer.h"
#include "autoplay/Percentile.h"
#include "autoplay/TestPlayer.h"
#include "bench/Stopwatch.h"
#include "engine/core/Application.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Scenes.h"
#include "interface/loading/LoadingScreen.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/GameWindow.h"
#include "session/setup/SessionInstall.h"
#include "session/setup/SessionSettingsContainer.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/map/MapCreator.h"

#include <QGuiApplication>
#include <QThread>

#include <mutex>
#include <numbers>
#include <sys/resource.h>

namespace {

constexpr float SETTLE_SECONDS = 2;
constexpr float PAN_SECONDS = 6;
constexpr float PAN_LAPS = 3;
constexpr float PAN_RADIUS = 0.4F; ///< Of the window's width.

/// Times a window's frames, whichever thread draws them.
class FrameMeter final : public QObject {
public:
    // SwapTimes are milliseconds on the clock of Stopwatch::RealNow(). MainThreadDrawingMs stays 0
    // when Qt draws on a render thread of its own.
    struct Reading {
        std::vector<double> SwapTimes;
        float MainThreadDrawingMs = 0;
    };

    explicit FrameMeter(QQuickWindow& window)
    {
        // Direct, so that the handlers run on the thread that draws. Queued to the meter's own
        // thread, they would come late, and ThreadCpu() would time the wrong thread.
        connect(&window, &QQuickWindow::beforeSynchronizing, this, &FrameMeter::OnBegin, Qt::DirectConnection);
        connect(&window, &QQuickWindow::frameSwapped, this, &FrameMeter::OnSwapped, Qt::DirectConnection);
    }

    /// Forgets the frames so far. One that is being drawn right now does not count.
    void Restart()
    {
        const std::scoped_lock lock(_mutex);
        _reading = {};
        _drawing.reset();
    }

    Reading Read() const
    {
        const std::scoped_lock lock(_mutex);
        return _reading;
    }

private:
    void OnBegin()
    {
        const std::scoped_lock lock(_mutex);
        _drawing = Stopwatch::ThreadCpu();
    }

    void OnSwapped()
    {
        const std::scoped_lock lock(_mutex);
        // Restart() leaves the stopwatch empty until the next frame begins, which drops the swap
        // of a frame already under way.
        if (!_drawing)
            return;
        _reading.SwapTimes.push_back(Stopwatch::RealNow());
        // thread() is the one the meter lives on, the main thread. Only drawing done there has to
        // come off that thread's time in TimePanning().
        if (QThread::currentThread() == thread())
            _reading.MainThreadDrawingMs += _drawing->Elapsed();
    }

    mutable std::mutex _mutex;
    Reading _reading;
    std::optional<Stopwatch> _drawing;
};

float PeakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 524288 becomes 512.
    return static_cast<float>(usage.ru_maxrss) / 1024;
}

/// Goes through the game on the engine's clock, and ends the event loop when it is done or has failed.
class Visitor final : public Component {
public:
    Visitor(GameWindow& window, double launchTime) : _window(window), _meter(window), _launchTime(launchTime) {}

    const DrawFigures& Figures() const { return _figures; }

private:
    void Awake() override
    {
        Object().KeepAcrossScenes();
        _visit = StartRoutine(Visit());
        EnableUpdate();
    }

    void Update() override
    {
        // A routine that threw is no longer running either, so exit code 0 does not mean success.
        // MeasureDrawing() looks at peak_rss_mb for that.
        if (!_visit.IsRunning())
            QCoreApplication::exit();
    }

    Routine Visit()
    {
        co_await TimeMenu();
        co_await ContinueInTheClear();
        co_await TimePanning();
        // Comes last, so that it covers the whole visit and a value other than 0 shows that no
        // step before it failed.
        _figures.peak_rss_mb = PeakResidentMb();
    }

    Routine TimeMenu()
    {
        while (Scenes::ActiveName() != Tavrin::Constants::Scene::Lobby)
            co_await NextFrame{};
        // Frames drawn before the lobby was active must not pass for its first one.
        _meter.Restart();
        while (_meter.Read().SwapTimes.empty())
            co_await NextFrame{};
        // Both times are from the monotonic clock, which processes share. Launched at 5000 and
        // swapped at 6200, the first frame took 1200 ms.
        _figures.first_frame_ms = static_cast<float>(_meter.Read().SwapTimes.front() - _launchTime);
    }

    static Routine ContinueInTheClear()
    {
        GlobalSOContainer::Instance().CurrentSessionSettings->LoadFromSave = true;
        LoadingScreen::Create(false).Load(LoadingScreen::GAMEPLAY_SCENE);
        while (GameInstance::IsLoading())
            co_await NextFrame{};
        if (!SessionInstall::SessionIsInitialized())
            throw std::runtime_error("The save is refused");
        const auto& hexes = SessionInstall::LoadSupport().HexPairs;
        Vec3 sum{0};
        for (const auto& [id, hex] : hexes) {
            hex->HexNeighbor().SetLocked(false);
            sum += hex->RestingPosition();
        }
        // A capital by the map's edge would leave much of the screen with nothing to draw.
        CameraContolller::Instance()->SetPosition(sum / static_cast<float>(hexes.Count()));
        co_await RealSeconds{SETTLE_SECONDS};
    }

    Routine TimePanning()
    {
        Application::Get().TargetFrameRate = 0;
        const Vec3 start = Camera::Main()->Object().Position();
        // The pointer's circles end where they began, so the camera's last position would prove
        // little. The farthest one shows whether the drag took hold.
        float farthest = 0;
        int steps = 0;

        _meter.Restart();
        const Stopwatch real = Stopwatch::Real();
        const Stopwatch mainThread = Stopwatch::ThreadCpu();
        PostMouse(QEvent::MouseButtonPress, 0);
        // The share follows real time and not the count of frames, so slow and fast machines drag
        // along the same path: 3000 ms of the six seconds give 0.5. The first pass always runs, so
        // steps is at least 1 when it divides.
        for (float share = 0; share < 1; share = real.Elapsed() / 1000 / PAN_SECONDS, ++steps) {
            PostMouse(QEvent::MouseMove, share);
            co_await NextFrame{};
            farthest = std::max(farthest, glm::distance(start, Camera::Main()->Object().Position()));
        }
        const FrameMeter::Reading reading = _meter.Read();
        // With 3000 ms of CPU time on the main thread, 1200 of them spent drawing, 360 steps give
        // 5 ms of logic a frame.
        _figures.logic_ms_per_frame = (mainThread.Elapsed() - reading.MainThreadDrawingMs) / static_cast<float>(steps);
        PostMouse(QEvent::MouseButtonRelease, 1);

        std::vector<float> frames;
        // Frame times are the gaps between swaps: 100, 116 and 133 give 16 and 17.
        for (size_t i = 1; i < reading.SwapTimes.size(); ++i)
            frames.push_back(static_cast<float>(reading.SwapTimes[i] - reading.SwapTimes[i - 1]));
        if (frames.empty() || farthest < 1)
            throw std::runtime_error("The map did not move");
        _figures.frame_ms_median = Percentile(frames, 0.5F);
        _figures.frame_ms_p95 = Percentile(frames, 0.95F);
    }

    /// The pointer circles the middle of the window. Like all input, it arrives between frames.
    void PostMouse(QEvent::Type type, float share) const
    {
        // At share 0.5 the pointer has done one and a half laps. In a window 1000 wide and 600
        // high it is then at (100, 300).
        const float angle = 2 * std::numbers::pi_v<float> * PAN_LAPS * share;
        const QPointF point = QPointF(_window.width(), _window.height()) / 2 +
                              QPointF(std::cos(angle), std::sin(angle)) * _window.width() * PAN_RADIUS;
        // Qt wants the button that changed, which is none for a move, and the buttons held after
        // the event, which leaves out the one just released.
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // postEvent() takes ownership of the event, so it has to be on the heap.
        QCoreApplication::postEvent(&_window,
                                    new QMouseEvent(type, point, _window.mapToGlobal(point), changed, held, {}));
    }

    GameWindow& _window;
    FrameMeter _meter;
    double _launchTime;
    RoutineHandle _visit;
    DrawFigures _figures;
};

} // namespace

DrawFigures MeasureDrawing(const GameOptions& options, double launchTime)
{
    Game game(options);
    TestPlayer::SkipTutorial();
    FrameLoop loop(game.Window(), [&game](float realSeconds) { game.Step(realSeconds); });
    const Visitor& visitor = SceneObject::Create("Visitor").Add<Visitor>(game.Window(), launchTime);
    game.Window().show();
    loop.Start();
    // Closing the window can end exec() with 0 as well, so the figure that is set last is tested
    // too.
    if (QGuiApplication::exec() != 0 || visitor.Figures().peak_rss_mb == 0)
        throw std::runtime_error("The measuring was cut short");
    return visitor.Figures();
}
