/*
 * Translates Qt's window events into the engine's Input and keeps the interface scaled to the
 * window. FitScreen sets the scale of the screen item, and ToScreenPoint undoes it for mouse and
 * touch positions, so these are in the same units as Input's ScreenSize. Events are reported first
 * and then passed on to Qt, which delivers them to the items.
 */
#include "platform/window/GameWindow.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "framework/ui/base/Pressable.h"
#include "platform/pictures/ArtProvider.h"

#include <QKeySequence>
#include <QPointingDevice>

namespace {

/// Lies under every widget and hands the presses that none of them took to the world.
class WorldSurface final : public Pressable {
public:
    using Pressable::Pressable;

private:
    void OnPointerDown(Vec2 point) override { Input::Get().WorldPressed.Raise(point); }
    void OnPointerUp(Vec2 point) override { Input::Get().WorldReleased.Raise(point); }
};

} // namespace

// Members are built in the order of their declaration and destroyed in reverse, so the UI root,
// which is given the QML engine and the screen item, comes after both and goes before them.
GameWindow::GameWindow(QSize size) : _screen(std::make_unique<QQuickItem>(contentItem())), _uiRoot(_qml, *_screen)
{
    // The engine takes ownership of the provider.
    _qml.addImageProvider(ArtProvider::NAME, new ArtProvider(Resources::ContentFolder()));
    Container::BindDevice(_uiRoot);

    _surface = new WorldSurface(_screen.get());
    _surface->setZ(-1);
    // Items scale about their centre by default, which would move the screen away from the
    // window's corner.
    _screen->setTransformOrigin(QQuickItem::TopLeft);
    setMinimumSize(DESIGN_SIZE / 2);
    // Comes last because FitScreen also resizes the surface, which must exist by then.
    SetSize(size);
}

GameWindow::~GameWindow() = default;

void GameWindow::SetSize(QSize size)
{
    resize(size);
    // Qt would do this only on the resize event, and FitScreen reads the size right away.
    contentItem()->setSize(size);
    FitScreen();
}

bool GameWindow::event(QEvent* event)
{
    ReportInput(*event);
    const bool isHandled = QQuickWindow::event(event);
    // Only after Qt has handled the event does the content item have its new size.
    if (event->type() == QEvent::Resize)
        FitScreen();
    return isHandled;
}

void GameWindow::ReportInput(const QEvent& event) const
{
    Input& input = Input::Get();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        input.Pointer = ToScreenPoint(mouse.position());
        // The buttons still held after the event, so releasing the left one gives false.
        input.IsMouseDown = mouse.buttons().testFlag(Qt::LeftButton);
        // What a system makes of a finger comes from the touch screen.
        if (!input.HasMouse && mouse.pointingDevice()->type() == QInputDevice::DeviceType::Mouse) {
            input.HasMouse = true;
            input.MouseFound.Raise();
        }
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: ReportTouches(static_cast<const QTouchEvent&>(event)); break;
    case QEvent::TouchCancel: input.Touches.clear(); break;
    case QEvent::Wheel:
        // Adds up, as several events can arrive between two reads. A usual notch is 120 units and
        // counts as 1; a touchpad's 30 counts as 0.25.
        input.Wheel += static_cast<float>(static_cast<const QWheelEvent&>(event).angleDelta().y()) /
                       float{QWheelEvent::DefaultDeltasPerStep};
        break;
    case QEvent::KeyPress:
        // Only the key is named, without its modifiers: Escape gives "Esc", and A gives "A" with
        // or without Shift.
        input.KeyPressed.Raise(QKeySequence(static_cast<const QKeyEvent&>(event).key()).toString().toStdString());
        break;
    case QEvent::FocusIn: Application::Get().SetFocus(true); break;
    case QEvent::FocusOut: Application::Get().SetFocus(false); break;
    default: break;
    }
}

void GameWindow::ReportTouches(const QTouchEvent& event) const
{
    for (const QEventPoint& point : event.points()) {
        // Placed even when it is being released, so that the touch ends where the finger left.
        Input::Get().PlaceTouch(point.id(), ToScreenPoint(point.scenePosition()));
        if (point.state() == QEventPoint::Released)
            Input::Get().LiftTouch(point.id());
    }
}

Vec2 GameWindow::ToScreenPoint(QPointF windowPoint) const
{
    return FromQt(_screen->mapFromScene(windowPoint));
}

void GameWindow::FitScreen()
{
    const QSizeF pixels = contentItem()->size().expandedTo(minimumSize());
    // The tighter side decides, and the other gets more room: 1280 x 720 pixels give a scale of
    // 1.125 and a screen of about 1138 x 640. The minimum size above keeps the scale from falling
    // below 0.5, and so from reaching zero.
    const qreal scale = std::min(pixels.width() / DESIGN_SIZE.width(), pixels.height() / DESIGN_SIZE.height());
    _screen->setScale(scale);
    _screen->setSize(pixels / scale);
    _surface->setSize(_screen->size());

    Input& input = Input::Get();
    input.ScreenSize = {_screen->width(), _screen->height()};
    input.PixelsPerPoint = static_cast<float>(scale * effectiveDevicePixelRatio());
    // Raised last, so that listeners find the new size and density in place.
    input.ScreenChanged.Raise();
}
