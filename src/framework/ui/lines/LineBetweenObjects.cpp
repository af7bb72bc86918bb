#include "framework/ui/lines/LineBetweenObjects.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <QLineF>

namespace {

constexpr qreal ARRIVAL_DISTANCE = 0.5;

QPointF MiddleOf(const QQuickItem& item)
{
    return item.position() + item.boundingRect().center();
}

} // namespace

void LineBetweenObjects::SetObjects(QQuickItem& one, QQuickItem& two)
{
    _firstElement = &one;
    _secondElement = &two;
}

void LineBetweenObjects::UpdateLine()
{
    // A line may be laid out on a screen that is still closed; only an end that is hidden by itself is a mistake.
    const auto isActive = [this](const QQuickItem* end) {
        return end && end->isVisible() == parentItem()->isVisible();
    };
    if (!isActive(_firstElement) || !isActive(_secondElement)) {
        Log::Error("All objects must be active for draw line");
        return;
    }

    // Always drawn from left to right, so that it is never upside down.
    QLineF line(MiddleOf(*_firstElement), MiddleOf(*_secondElement));
    _runsLeft = line.dx() < 0;
    if (_runsLeft)
        line = {line.p2(), line.p1()};

    setSize({line.length(), ThicknessAt(line.length())});
    setPosition(line.center() - boundingRect().center());
    setRotation(glm::degrees(std::atan2(line.dy(), line.dx())));
    setZ(-1);

    _arrow->setVisible(_drawArrow);
    _arrow->setRotation(_runsLeft ? 180 : 0);
    PlaceArrow(0);
    EnableLateUpdate(_drawArrow);
}

void LineBetweenObjects::Kill()
{
    _drawArrow = false;
    _arrow->setVisible(false);
    EnableLateUpdate(false);
}

void LineBetweenObjects::LateUpdate()
{
    const qreal travelled = _travelled + *_arrowSpeed * Time::Delta();
    PlaceArrow(width() - travelled < ARRIVAL_DISTANCE ? 0 : travelled);
}

qreal LineBetweenObjects::ThicknessAt(qreal length) const
{
    return _scaleOfDistance ? std::clamp(*_scaleFactor / length, *_minScale, *_maxScale) : *_lineScale;
}

void LineBetweenObjects::PlaceArrow(qreal travelled)
{
    _travelled = travelled;
    const QPointF middle(_runsLeft ? width() - travelled : travelled, height() / 2);
    _arrow->setPosition(middle - _arrow->boundingRect().center());
}
