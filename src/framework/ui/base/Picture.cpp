#include "framework/ui/base/Picture.h"

#include "engine/input/Input.h"

#include <cmath>
#include <utility>

Picture::Picture()
{
    // It takes no presses, and so is passed over in the search for what a press reaches, as a label is.
    setEnabled(false);
    connect(this, &Picture::spriteChanged, this, &QQuickItem::polish);
    connect(this, &Picture::tintChanged, this, &QQuickItem::polish);
}

void Picture::Awake()
{
    // In steps, so that dragging the window's edge does not draw every picture anew each frame.
    const auto followScreen = [this] {
        _pixelsPerPoint = std::ceil(Input::Get().PixelsPerPoint * 2) / 2;
        polish();
    };
    Input::Get().ScreenChanged.Subscribe(*this, followScreen);
    followScreen();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before)
{
    Widget::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data)
{
    Widget::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue)
        polish();
}

void Picture::updatePolish()
{
    if (_sprite->isEmpty()) {
        _request = QString();
        return;
    }
    const auto pixels = [this](qreal points) { return static_cast<int>(std::ceil(points * _pixelsPerPoint)); };
    const QSize size(pixels(width()), pixels(height()));
    if (!isVisible() || size.isEmpty())
        return;
    // Widgets over the world are shown and hidden all the time as the view moves, and polished each time.
    const Shown shown{*_sprite, *_tint, size};
    if (std::exchange(_shown, shown) == shown && !_request->isEmpty())
        return;
    QString request =
        "image://art/" + shown.Sprite + "?size=" + QString::number(size.width()) + 'x' + QString::number(size.height());
    if (shown.Tint.alpha() > 0)
        request += "&tint=" + shown.Tint.name(QColor::HexRgb).mid(1);
    _request = request;
}
