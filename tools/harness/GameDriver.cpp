/*
 * Runs the real game frame by frame and feeds it mouse, touch, wheel and key input as a player
 * would. Step is the heart of it: it moves the game and Qt's animations by the same fixed time and
 * delivers posted events, and the waiting and gesture methods are built on it. Finding and
 * pressing rest on VisibleItems, a list of what is on screen that may be remembered between calls,
 * so everything that can change the screen drops it first. With a display, a window is shown and
 * can be photographed.
 */
#include "harness/GameDriver.h"

#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "framework/ui/base/Widget.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/GameWindow.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr float PATIENCE_SECONDS = 3;

void RequireApplication()
{
    // An application made by the caller is kept, along with its platform. Otherwise one is made
    // without a display, and its environment has to be set before it is constructed.
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static std::array<char*, 2> argv{qstrdup("stonevale"), nullptr};
    // Never destroyed: Qt cannot be taken down from among the static destructors.
    static const auto* const application = new QGuiApplication(argc, argv.data());
    Q_UNUSED(application)
}

bool HasDisplay()
{
    return QGuiApplication::platformName() != "offscreen";
}

int Milliseconds()
{
    return TruncateToInt(Time::RealNow() * 1000);
}

/// A window that is never drawn never lays its items out.
void CollectVisible(QQuickItem& item, std::vector<QQuickItem*>& found)
{
    // Polished before its children are read, since layout may add or move them, and again at the
    // end, since the children's own layout may ask for more. Each item is listed before its
    // children, and siblings from low z to high, so callers search from the end to meet the
    // topmost first.
    item.ensurePolished();
    found.push_back(&item);
    // Hidden children are left out before sorting: the widgets over the world are mostly out of view.
    std::vector<QQuickItem*> children;
    for (QQuickItem* child : item.childItems()) {
        if (child->isVisible())
            children.push_back(child);
    }
    // Siblings with the same z must keep their order, as Qt Quick draws the later one on top.
    // Hence the stable sort.
    const auto isBelow = [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); };
    // Most siblings share their z, and sorting would copy the list for nothing.
    if (!std::is_sorted(children.cbegin(), children.cend(), isBelow))
        std::stable_sort(children.begin(), children.end(), isBelow);
    for (QQuickItem* child : children)
        CollectVisible(*child, found);
    item.ensurePolished();
}

QQuickItem* FirstOfType(QQuickItem& item, const QMetaObject& type)
{
    // Matches derived types too. Unlike CollectVisible, the search also goes through hidden items,
    // and it returns the first match depth first, not the topmost.
    if (type.cast(&item))
        return &item;
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = FirstOfType(*child, type))
            return found;
    }
    return nullptr;
}

bool TakesPressAt(const QQuickItem& item, QPointF scenePoint)
{
    // Text is passed over even if it accepts the button, so a label does not count as covering the
    // button beneath it.
    if (!item.isEnabled() || !item.acceptedMouseButtons().testFlag(Qt::LeftButton) || item.inherits("QQuickText"))
        return false;
    // The item itself must contain the point, but an ancestor matters only if it clips. A button
    // scrolled out of a clipping list fails at the list, even though the point is inside the
    // button.
    for (const QQuickItem* outer = &item; outer; outer = outer->parentItem()) {
        if ((outer == &item || outer->clip()) && !outer->contains(outer->mapFromScene(scenePoint)))
            return false;
    }
    return true;
}

} // namespace

/// Makes flicks and QML animations follow the engine's clock.
class GameDriver::AnimationClock final : public QAnimationDriver {
public:
    AnimationClock() { install(); }
    ~AnimationClock() override { uninstall(); }

    void Advance(float seconds)
    {
        // Qt starts the driver when an animation begins and stops it when none is left, so there
        // is nothing to advance in between.
        if (!isRunning())
            return;
        _milliseconds += seconds * 1000;
        advanceAnimation();
    }

    qint64 elapsed() const override { return static_cast<qint64>(_milliseconds); }

private:
    void start() override
    {
        _milliseconds = 0;
        QAnimationDriver::start();
    }

    // Keeps the fractions that elapsed() cuts off. Frames of 1/60 second read as 16 and then 33
    // milliseconds, where adding up whole milliseconds would fall behind at 32.
    double _milliseconds = 0;
};

GameDriver::GameDriver(GameOptions options)
{
    // Qt reads these from the environment, so they are set before the application and the window
    // exist. The first has touch moves delivered singly and not merged, the second keeps rendering
    // on this thread.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    qputenv("QSG_RENDER_LOOP", "basic");
    RequireApplication();
    // Installed before the game is made, so that its first animations already run on this clock.
    _animationClock = std::make_unique<AnimationClock>();
    options.HasSound = false;
    _game = std::make_unique<Game>(options);
    if (HasDisplay()) {
        // The loop's callback does nothing: the game advances only through Step, and the loop is
        // there to present frames for Screenshot.
        _frames = std::make_unique<FrameLoop>(Window(), [](float) {});
        Window().show();
        if (!QTest::qWaitForWindowExposed(&Window()))
            throw std::runtime_error("The window did not open");
    }
}

GameDriver::~GameDriver()
{
    // Lets go of whatever is still held while the game and its window exist. SendTouch removes
    // fingers from the map, so the loop runs over a copy of the keys.
    for (const int finger : _fingers.keys())
        SendTouch(QEventPoint::Released, _fingers[finger], finger);
    if (_isMouseDown)
        SendMouse(QEventPoint::Released, {});
}

void GameDriver::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // The frame may create, move or delete items, so the remembered list must not outlive it.
        _glanced.reset();
        if (BeforeFrame)
            BeforeFrame();
        _game->Step(FrameSeconds);
        _animationClock->Advance(FrameSeconds);
        QCoreApplication::sendPostedEvents();
        // Objects given to deleteLater() are not removed by the call above outside an event loop,
        // so their deletion is asked for by type. Without this they would pile up over the frames.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void GameDriver::Wait(float realSeconds)
{
    // Rounded, because a float quotient can fall just below a whole number: with frames of 1/60
    // second, 2 seconds must give 120 frames and not 119.
    Step(static_cast<int>(std::lround(realSeconds / FrameSeconds)));
}

bool GameDriver::WaitUntil(const std::function<bool()>& condition, float realSeconds)
{
    const double end = Time::RealNow() + realSeconds;
    // The condition is tested before the time, so one that already holds costs no frame, and the
    // state after the last frame is still looked at before giving up.
    while (!condition()) {
        if (Time::RealNow() >= end)
            return false;
        Step();
    }
    return true;
}

QQuickItem* GameDriver::Find(const QString& name)
{
    const std::vector<QQuickItem*> items = VisibleItems();
    // Searched from the end, so of several items with one name the topmost is returned; null if
    // there is none.
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&](auto* item) { return item->objectName() == name; });
    return found != items.rend() ? *found : nullptr;
}

std::vector<QQuickItem*> GameDriver::VisibleItems()
{
    // While _glances is above zero, the list is collected once and reused until a frame or an
    // input event clears it. At zero, every call walks the whole tree.
    if (_glances > 0 && _glanced)
        return *_glanced;
    std::vector<QQuickItem*> items;
    items.reserve(_lastVisibleCount);
    CollectVisible(Window().Screen(), items);
    _lastVisibleCount = items.size();
    if (_glances > 0)
        _glanced = items;
    return items;
}

QQuickItem* GameDriver::WidgetAt(Vec2 point)
{
    const QPointF scenePoint = Window().Screen().mapToScene(ToQt(point));
    const std::vector<QQuickItem*> items = VisibleItems();
    const auto top =
        std::find_if(items.rbegin(), items.rend(), [&](auto* item) { return TakesPressAt(*item, scenePoint); });
    // Null means that no widget would take the press, which includes the case where it falls
    // through to the window's surface.
    return top != items.rend() && *top != &Window().Surface() ? *top : nullptr;
}

void GameDriver::Press(const QString& name)
{
    if (!WaitUntil([&] { return Find(name) != nullptr; }, PATIENCE_SECONDS))
        throw std::runtime_error("Nothing on the screen is named " + name.toStdString());
    // No frame runs between the successful wait and this second search, so the item is still
    // there.
    Press(*Find(name));
}

void GameDriver::Press(QQuickItem& item)
{
    // The name is copied first because the item can be destroyed during the frames of the wait.
    // The pointer then turns null, the item is no longer touched, and the error can still name it.
    const std::string name = item.objectName().toStdString();
    const QPointer<QQuickItem> alive(&item);
    if (!WaitUntil([&] { return alive && IsUncovered(item); }, PATIENCE_SECONDS))
        throw std::runtime_error(name + " is covered, disabled or off the screen");
    Tap(Widget::CentreOf(item));
}

void GameDriver::Tap(Vec2 point)
{
    PointerDown(point);
    PointerUp(point);
    Step();
}

void GameDriver::RightClick(Vec2 point)
{
    _glanced.reset();
    QTest::mouseClick(&Window(), Qt::RightButton, {}, Window().Screen().mapToScene(ToQt(point)).toPoint());
    Step();
}

void GameDriver::PressKey(Qt::Key key)
{
    _glanced.reset();
    QKeyEvent event(QEvent::KeyPress, key, {});
    QCoreApplication::sendEvent(&Window(), &event);
    Step();
}

void GameDriver::TapWorld(Vec3 point)
{
    if (!Camera::Main())
        throw std::runtime_error("There is no camera");
    Tap(Camera::Main()->WorldToScreen(point));
}

void GameDriver::Drag(Vec2 from, Vec2 to, float realSeconds)
{
    PointerDown(from);
    // At least one move is sent, however short the time. The last one lands exactly on the target:
    // with 4 frames the moves reach 25, 50, 75 and 100 percent of the way.
    const int frames = std::max(1, static_cast<int>(realSeconds / FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        PointerMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    PointerUp(to);
    Step();
}

void GameDriver::Pinch(Vec2 centre, float fromGap, float toGap, float realSeconds)
{
    const auto sendBoth = [&](QEventPoint::State state, float gap) {
        // The fingers lie on a level line, half the gap to either side of the centre: a gap of 100
        // puts finger 0 at -50 and finger 1 at +50. Both are sent before the frame runs.
        for (const int finger : {0, 1})
            SendTouch(state, Window().Screen().mapToScene(ToQt(centre + Vec2{gap * (finger - 0.5F), 0})), finger);
        Step();
    };
    sendBoth(QEventPoint::Pressed, fromGap);
    const int frames = std::max(1, static_cast<int>(realSeconds / FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame)
        sendBoth(QEventPoint::Updated,
                 glm::mix(fromGap, toGap, static_cast<float>(frame) / static_cast<float>(frames)));
    sendBoth(QEventPoint::Released, toGap);
}

void GameDriver::TurnWheel(Vec2 point, float notches)
{
    _glanced.reset();
    const QPointF position = Window().Screen().mapToScene(ToQt(point));
    // Qt counts 120 units for one notch, so half a notch is sent as 60.
    const QPoint angle(0, TruncateToInt(notches * float{QWheelEvent::DefaultDeltasPerStep}));
    QWheelEvent event(position, Window().mapToGlobal(position), {}, angle, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Window(), &event);
    Step();
}

void GameDriver::PointerDown(Vec2 point, int finger)
{
    Send(QEventPoint::Pressed, point, finger);
}

void GameDriver::PointerMove(Vec2 point, int finger)
{
    Send(QEventPoint::Updated, point, finger);
}

void GameDriver::PointerUp(Vec2 point, int finger)
{
    Send(QEventPoint::Released, point, finger);
}

QImage GameDriver::Screenshot()
{
    if (!_frames)
        throw std::runtime_error("A screenshot needs a display");
    _frames->Present();
    // Counts only frames swapped from here on, so the picture is taken after the window has been
    // drawn anew.
    const QSignalSpy frames(&Window(), &QQuickWindow::frameSwapped);
    if (!QTest::qWaitFor([&frames] { return !frames.isEmpty(); }))
        throw std::runtime_error("The window is not drawn");

    // The window's own grab loses the smoothing, so it is only for a window that the display cannot hold.
    QScreen& display = *Window().screen();
    if (!display.geometry().contains(Window().geometry()))
        return Window().grabWindow();
    return display.grabWindow(Window().winId()).toImage();
}

void GameDriver::Send(QEventPoint::State state, Vec2 point, int finger)
{
    const QPointF position = Window().Screen().mapToScene(ToQt(point));
    // A mouse has a single pointer, so any finger but 0 is sent as touch even when the mouse is
    // chosen.
    if (Pointer == Device::Mouse && finger == 0)
        SendMouse(state, position);
    else
        SendTouch(state, position, finger);
}

void GameDriver::SendMouse(QEventPoint::State state, QPointF position)
{
    _glanced.reset();
    const bool isMove = state == QEventPoint::Updated;
    // A move leaves the button as it was, which makes it a drag while the button is down and a
    // hover otherwise. The event then names no changed button.
    if (!isMove)
        _isMouseDown = state == QEventPoint::Pressed;
    const QEvent::Type change = _isMouseDown ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
    qt_handleMouseEvent(&Window(), position, Window().mapToGlobal(position),
                        _isMouseDown ? Qt::LeftButton : Qt::NoButton, isMove ? Qt::NoButton : Qt::LeftButton,
                        isMove ? QEvent::MouseMove : change, {}, Milliseconds());
}

void GameDriver::SendTouch(QEventPoint::State state, QPointF position, int finger)
{
    _glanced.reset();
    static const QPointingDevice* const screen = QTest::createTouchDevice();
    // A touch event describes all fingers on the screen, so their last positions are remembered
    // and those that did not change are sent as stationary. A lifted finger must still appear in
    // its own release, and is forgotten only after the list is built.
    _fingers[finger] = position;
    QList<QEventPoint> points;
    for (const auto [id, at] : _fingers.asKeyValueRange())
        points.append(QEventPoint(id, id == finger ? state : QEventPoint::Stationary, at, Window().mapToGlobal(at)));
    if (state == QEventPoint::Released)
        _fingers.remove(finger);
    qt_handleTouchEvent(&Window(), screen, points);
}

QQuickItem* GameDriver::FindOfType(const QMetaObject& type) const
{
    return FirstOfType(Window().Screen(), type);
}

bool GameDriver::IsUncovered(QQuickItem& item)
{
    // Called for its side effect: collecting the items lays them out, so the centre is measured at
    // the final position.
    VisibleItems();
    const Vec2 centre = Widget::CentreOf(item);
    const QQuickItem* top = WidgetAt(centre);
    // A part inside the item may be on top, such as the area of a button that takes the press.
    // Something on top from outside the item means that it is covered.
    return Window().Screen().contains(ToQt(centre)) && top && (top == &item || item.isAncestorOf(top));
}
