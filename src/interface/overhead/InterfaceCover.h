#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QTransform>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include <algorithm>
#include <utility>
#include <vector>

class QMetaMethod;

/// What the interface over the world draws, as areas of a layer under it. Finding them means laying out and visiting
/// the items of the interface, so those of a part of it, such as a bar or a sheet, are found again only once
/// something in that part has been shown, hidden, faded, added or removed. An item that has only moved or changed
/// its size is only measured again: while a panel slides, that is every frame, and while nothing stirs, never.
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
    /// The range of a part's areas that an item of it draws with the items that it holds, and where it lies in the
    /// part.
    struct Holding {
        QQuickItem* Item = nullptr;
        size_t First = 0;
        size_t Last = 0;
        size_t FirstHeld = 0; ///< The holdings of the items that it holds come just before its own, from this one.
        QTransform InRoot;    ///< Maps its coordinates to the part's root.
    };

    /// The drawn items under one item that a cover holds, with the bounds of them all, which most areas miss.
    struct Part {
        QQuickItem* Root = nullptr;
        bool IsOwn = false;    ///< Only what the cover itself draws, without the items that it holds.
        bool IsStirred = true; ///< Its items are found again.
        bool IsNew = true;     ///< All of its layouts are laid out first.
        bool IsMoved = false;  ///< Some items have only moved or changed size, and are only measured again.
        QRectF Bounds;
        std::vector<QRectF> Areas;
        std::vector<QRectF> OwnAreas;           ///< The same in the root's coordinates...
        std::vector<const QQuickItem*> Drawers; ///< ...as each item draws it,
        std::vector<Holding> Holdings;          ///< ...and with the items that it holds,
        std::vector<QQuickItem*> MovedItems;    ///< the items of it that have only moved,
        std::vector<QQuickItem*> Reshaped;      ///< and those whose own size has changed.
        /// The items whose changes call for laying out the layouts around them, with whether they have been shown
        /// or have new items, which calls for laying out all of their own.
        std::vector<std::pair<QQuickItem*, bool>> Unsettled;

        /// The size of the holdings when the item has none.
        size_t IndexOf(const QQuickItem* item) const
        {
            return static_cast<size_t>(std::ranges::find(Holdings, item, &Holding::Item) - Holdings.begin());
        }
        bool Holds(const QQuickItem* item) const { return IndexOf(item) < Holdings.size(); }
    };

    void Refresh();
    void ListParts();
    void Find(Part& part);
    void Place(Part& part);
    void Replace(Part& part);
    void LayOut(Part& part);
    void LayOut(QQuickItem& item);
    /// `inRoot` maps the item's coordinates to the part's root.
    void AddDrawn(QQuickItem& item, Part& part, const QTransform& inRoot);
    static void Shift(Part& part, size_t holding, QPointF by);
    static bool Measure(QQuickItem& item, Part& part, const QTransform& inRoot, size_t& next, size_t& nextHolding);
    void Watch(QQuickItem& item);
    void WatchPlace(QQuickItem& item, QQuickItem* moved);

    enum class Change {
        Moved,   ///< It draws what it drew, elsewhere.
        Resized, ///< Its own size has changed, which may move others of its layout.
        Faded,   ///< It is drawn or no longer drawn, and takes the same room.
        Shown,   ///< It or its items are shown, hidden, added or removed.
    };
    /// Null for a change that may concern every part.
    void Stir(QQuickItem* changed, Change change);
    Part* PartOf(QQuickItem* item);
    bool PlacesItsItems(const QQuickItem& item);

    QQuickItem& _layer;
    QList<QQuickItem*> _covers;
    std::vector<Part> _parts;
    std::vector<size_t> _drawing; ///< The parts that draw anything.
    /// The items whose changes stir the cover: those of the interface, with their children... Each finding of a part
    /// looks up every item in it, so the sets are laid out flat.
    boost::unordered_flat_set<const QObject*> _watched;
    /// ...and the items around the interface and the layer, whose moves change where one lies on the other.
    boost::unordered_flat_set<const QObject*> _watchedPlaces;
    bool _isStirred = true; ///< Some part has changed.
    bool _isListStale = true;
    /// Which types of the interface are layouts. Its types live as long as its items.
    boost::unordered_flat_map<const QMetaObject*, bool> _layoutTypes;

    friend class CoverRelay;
};

/// Passes on to the cover a change that only the type of what has changed signals, such as a text's new size.
class CoverRelay final : public QObject {
    Q_OBJECT

public:
    /// The relay lives as long as the sender does.
    static void Connect(InterfaceCover& cover, QQuickItem* changed, InterfaceCover::Change change, QObject& sender,
                        const QMetaMethod& signal);

private:
    explicit CoverRelay(QObject& sender) : QObject(&sender) {}
    Q_SLOT void Pass();

    QPointer<InterfaceCover> _cover;
    QPointer<QQuickItem> _changed;
    InterfaceCover::Change _change = InterfaceCover::Change::Moved;
};
