#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/ui/base/QtConversions.h"
#include "framework/ui/base/TemplateProperties.h"

#include <QQuickItem>

/// A behaviour on the screen. It is active while it is visible.
/// Its children are awake before it is; a sibling can be relied on from Start.
class Widget : public QQuickItem, public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Widget(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// Ends the item and every widget in it at once. Their memory goes between frames.
    static void Destroy(QQuickItem& item);
    void Destroy() { Destroy(*this); }

    /// In front of its siblings.
    void BringToFront();

    /// The nearest item above this one that is a T: a template may have put this widget in a face or a layout.
    template <class T>
    T* Enclosing() const
    {
        for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
            if (auto* found = qobject_cast<T*>(item))
                return found;
        }
        return nullptr;
    }

    /// The middle of an item, as a screen point.
    static Vec2 CentreOf(const QQuickItem& item);
    static void PlaceCentre(QQuickItem& item, Vec2 screenPoint);

protected:
    /// Moves, scales or fades an item that lives as long as this widget does.
    Tween TweenPosition(QQuickItem& item, Vec2 to, float seconds);
    Tween TweenScale(QQuickItem& item, float to, float seconds);
    Tween TweenOpacity(QQuickItem& item, float to, float seconds);

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    static void EndWidgetsIn(QQuickItem& item);
    bool IsHostActive() const override { return isVisible(); }
};
