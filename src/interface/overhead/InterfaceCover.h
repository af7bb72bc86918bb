#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

class QMetaMethod;

/// What the interface over the world draws, as areas of a layer under it. Finding them means laying out and visiting
/// the items of the interface, so those of a part of it, such as a bar or a sheet, are found again only once
/// something in that part has been shown, hidden, faded, moved, resized, added or removed: while a panel slides, that
/// is every frame, and while nothing stirs, never.
class InterfaceCover final : public QObject {
    Q_OBJECT

public:
    /// The areas are in the layer's own coordinates.
    explicit InterfaceCover(QQuickItem& layer);

    /// The items of the interface over the layer. Whatever of them is drawn covers it.
    void SetCovers(QList<QQuickItem*> covers);

    /// Whether anything that the interface draws overlaps the area.
    bool Touches(const QRectF& area);

private:
    /// The range of a part's areas that an item of it draws with the items that it holds.
    struct Holding {
        const QQuickItem* Item = nullptr;
        size_t First = 0;
        size_t Last = 0;
    };

    /// The drawn items under one item that a cover holds, with the bounds of them all, which most areas miss.
    struct Part {
        QQuickItem* Root = nullptr;
        bool IsOwn = false; ///< Only what the cover itself draws, without the items that it holds.
        bool IsStirred = true;
        bool IsResized = true; ///< Its layouts are laid out again before it is found again.
        bool IsMoved = false;  ///< It has only moved as a whole, so what it draws is only placed again.
        QRectF Bounds;
        std::vector<QRectF> Areas;
        std::vector<QRectF> OwnAreas;              ///< The same in the root's coordinates...
        std::vector<const QQuickItem*> Drawers;    ///< ...as each item draws it,
        std::vector<Holding> Holdings;             ///< ...and with the items that it holds,
        std::vector<const QQuickItem*> MovedItems; ///< and the items of it that have only moved.

        const Holding* HoldingOf(const QQuickItem* item) const
        {
            const auto found = std::ranges::find(Holdings, item, &Holding::Item);
            return found != Holdings.end() ? &*found : nullptr;
        }
    };

    void Refresh();
    void ListParts();
    void Find(Part& part);
    void Place(Part& part);
    void Replace(Part& part);
    void LayOut(QQuickItem& item);
    void AddDrawn(QQuickItem& item, Part& part);
    void Watch(QQuickItem& item);
    void WatchPlace(QQuickItem& item, QQuickItem* moved);
    /// Null for a change that may concern every part. A resized item may have moved others of its layout, and an
    /// item that has only moved draws what it drew.
    void Stir(QQuickItem* changed, bool isResized, bool isOnlyMoved = false);
    Part* PartOf(QQuickItem* item);

    QQuickItem& _layer;
    QList<QQuickItem*> _covers;
    std::vector<Part> _parts;
    std::vector<size_t> _drawing; ///< The parts that draw anything.
    /// The items whose changes stir the cover: those of the interface, with their children...
    std::unordered_set<const QObject*> _watched;
    /// ...and the items around the interface and the layer, whose moves change where one lies on the other.
    std::unordered_set<const QObject*> _watchedPlaces;
    bool _isStirred = true; ///< Some part has changed.
    bool _isListStale = true;

    friend class CoverRelay;
};

/// Passes on to the cover a change that only the type of what has changed signals, such as a text's new size.
class CoverRelay final : public QObject {
    Q_OBJECT

public:
    /// The relay lives as long as the sender does.
    static void Connect(InterfaceCover& cover, QQuickItem* changed, bool isResized, QObject& sender,
                        const QMetaMethod& signal);

private:
    explicit CoverRelay(QObject& sender) : QObject(&sender) {}
    Q_SLOT void Pass();

    QPointer<InterfaceCover> _cover;
    QPointer<QQuickItem> _changed;
    bool _isResized = false;
};
