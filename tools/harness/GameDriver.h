#pragma once

#include "engine/maths/Maths.h"
#include "scenes/Game.h"

#include <QEventPoint>
#include <QImage>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FrameLoop;

/// Runs the real game on a clock of its own and plays it as a person would, through pointer events.
/// Points are screen points. Whatever cannot be done, such as pressing a hidden button, throws.
class GameDriver {
public:
    enum class Device { Finger, Mouse };

    /// Under a WindowedApplication the window is shown and can be photographed. Otherwise none is ever opened.
    explicit GameDriver(GameOptions options);
    ~GameDriver();

    Device Pointer = Device::Finger;
    float FrameSeconds = 1.0F / 60;
    std::function<void()> BeforeFrame; ///< May change FrameSeconds.

    void Step(int frames = 1);
    void Wait(float realSeconds);

    /// Steps until the condition holds; false when the time has run out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float realSeconds = 30);

    /// The visible item of that object name, if any.
    QQuickItem* Find(const QString& name);

    /// The first T on the screen, visible or not.
    template <class T>
    T& Get()
    {
        if (QQuickItem* item = FindOfType(T::staticMetaObject))
            return *static_cast<T*>(item);
        throw std::runtime_error(std::string("The screen has no ") + T::staticMetaObject.className());
    }

    /// For a series of looks at a screen that does not change meanwhile: while one lives, the visible items are
    /// gathered only once, until the next frame or the next event that the driver sends.
    class Glance {
    public:
        explicit Glance(GameDriver& driver) : _driver(driver) { ++_driver._glances; }
        ~Glance() { --_driver._glances; }
        Glance(const Glance&) = delete;
        Glance& operator=(const Glance&) = delete;

    private:
        GameDriver& _driver;
    };

    /// Every visible item, laid out, from back to front.
    std::vector<QQuickItem*> VisibleItems();

    /// The widget that a press at the point would reach; null for the world.
    QQuickItem* WidgetAt(Vec2 point);

    /// Whether a press on its middle would reach it.
    bool IsUncovered(QQuickItem& item);

    /// Waits for the item to be there and uncovered, then taps its middle.
    void Press(const QString& name);
    void Press(QQuickItem& item);
    void Tap(Vec2 point);
    void RightClick(Vec2 point);
    void PressKey(Qt::Key key);
    void TapWorld(Vec3 point);
    void Drag(Vec2 from, Vec2 to, float realSeconds = 0.5F);
    void Pinch(Vec2 centre, float fromGap, float toGap, float realSeconds = 0.3F);
    void TurnWheel(Vec2 point, float notches);

    /// Single events. A second finger is always a finger.
    void PointerDown(Vec2 point, int finger = 0);
    void PointerMove(Vec2 point, int finger = 0);
    void PointerUp(Vec2 point, int finger = 0);

    QImage Screenshot();
    GameWindow& Window() const { return _game->Window(); }

private:
    class AnimationClock;

    void Send(QEventPoint::State state, Vec2 point, int finger);
    void SendMouse(QEventPoint::State state, QPointF position);
    void SendTouch(QEventPoint::State state, QPointF position, int finger);
    QQuickItem* FindOfType(const QMetaObject& type) const;

    std::unique_ptr<AnimationClock> _animationClock;
    std::unique_ptr<Game> _game;
    std::unique_ptr<FrameLoop> _frames;
    int _glances = 0;
    std::optional<std::vector<QQuickItem*>> _glanced;
    size_t _lastVisibleCount = 0;
    QMap<int, QPointF> _fingers;
    bool _isMouseDown = false;
};
