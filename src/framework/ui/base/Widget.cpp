/*
 * Ties a widget's life to Qt's item events, and places and animates items. BeginLife runs when the
 * template is complete, changes of visibility refresh the activity, and Destroy ends the widgets
 * of a whole tree before its items are deleted.
 */
#include "framework/ui/base/Widget.h"

#include "framework/ui/base/UiRoot.h"

void Widget::Destroy(QQuickItem& item)
{
    // The widgets end at once, but deleteLater waits for the event loop, so that code still
    // running in the item can return first.
    EndWidgetsIn(item);
    item.setVisible(false);
    item.deleteLater();
}

void Widget::BringToFront()
{
    if (const QQuickItem* front = parentItem()->childItems().constLast(); front != this)
        stackAfter(front);
}

Vec2 Widget::CentreOf(const QQuickItem& item)
{
    return FromQt(item.mapToItem(&UiRoot::Get().Screen(), QPointF(item.width(), item.height()) / 2));
}

void Widget::PlaceCentre(QQuickItem& item, Vec2 screenPoint)
{
    // An item's position counts in its parent's coordinates, so it must have a parent by now.
    const QPointF centre = item.parentItem()->mapFromItem(&UiRoot::Get().Screen(), ToQt(screenPoint));
    item.setPosition(centre - QPointF(item.width(), item.height()) / 2);
}

Tween Widget::TweenPosition(QQuickItem& item, Vec2 to, float seconds)
{
    // The callback keeps a reference, so the item has to outlive the tween.
    return Animate(FromQt(item.position()), to, seconds, [&item](Vec2 now) { item.setPosition(ToQt(now)); });
}

Tween Widget::TweenScale(QQuickItem& item, float to, float seconds)
{
    return Animate(static_cast<float>(item.scale()), to, seconds, [&item](float now) { item.setScale(now); });
}

Tween Widget::TweenOpacity(QQuickItem& item, float to, float seconds)
{
    return Animate(static_cast<float>(item.opacity()), to, seconds, [&item](float now) { item.setOpacity(now); });
}

void Widget::componentComplete()
{
    QQuickItem::componentComplete();
    // No exception may pass through Qt.
    Faults::Contain([this] { BeginLife(); });
}

void Widget::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        RefreshActivity();
}

void Widget::EndWidgetsIn(QQuickItem& item)
{
    if (auto* widget = qobject_cast<Widget*>(&item))
        widget->EndLife();
    // The loop runs over its own list, since ending a widget may change the children.
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children)
        EndWidgetsIn(*child);
}
