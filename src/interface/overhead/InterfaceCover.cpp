#include "interface/overhead/InterfaceCover.h"

#include "framework/ui/base/Picture.h"

#include <QMetaMethod>
#include <QQuickItem>

#include <algorithm>
#include <utility>

namespace {

bool IsSeen(const QQuickItem& item)
{
    return item.isVisible() && item.opacity() > 0;
}

/// A text's bounds are those of its lines, which its size need not follow.
constexpr const char* TEXT_SIGNALS[] = {"contentSizeChanged()"};

} // namespace

InterfaceCover::InterfaceCover(QQuickItem& layer) : _layer(layer) {}

void InterfaceCover::SetCovers(QList<QQuickItem*> covers)
{
    _covers = std::move(covers);
    Stir(nullptr, true);
}

bool InterfaceCover::Touches(const QRectF& area)
{
    if (_isStirred)
        Refresh();
    return std::ranges::any_of(_drawing, [this, &area](size_t index) {
        const Part& part = _parts[index];
        return part.Bounds.intersects(area) &&
               std::ranges::any_of(part.Areas, [&area](const QRectF& drawn) { return drawn.intersects(area); });
    });
}

void InterfaceCover::Refresh()
{
    if (_isListStale)
        ListParts();
    // Laid out first, so that a panel that has grown in this frame covers what it now covers in this very frame.
    for (const Part& part : _parts) {
        if (part.IsResized)
            part.IsOwn || !IsSeen(*part.Root) ? part.Root->ensurePolished() : LayOut(*part.Root);
    }
    // Whatever laying out has moved is found below.
    if (_isListStale)
        ListParts();
    _isStirred = false;
    _drawing.clear();
    for (size_t index = 0; index < _parts.size(); ++index) {
        Part& part = _parts[index];
        if (part.IsStirred) {
            Find(part);
        } else if (part.IsMoved) {
            Replace(part);
            Place(part);
        }
        if (!part.Areas.empty())
            _drawing.push_back(index);
    }
}

/// A part for each item that a cover holds, and one for what the cover draws itself.
void InterfaceCover::ListParts()
{
    _isListStale = false;
    _parts.clear();
    for (QQuickItem* item = &_layer; item; item = item->parentItem())
        WatchPlace(*item, nullptr);
    for (QQuickItem* cover : _covers) {
        for (QQuickItem* outer = cover->parentItem(); outer; outer = outer->parentItem())
            WatchPlace(*outer, nullptr);
        Watch(*cover);
        if (!IsSeen(*cover))
            continue;
        _parts.push_back({.Root = cover, .IsOwn = true});
        for (QQuickItem* part : cover->childItems())
            _parts.push_back({.Root = part});
    }
}

void InterfaceCover::Find(Part& part)
{
    part.IsStirred = false;
    part.IsResized = false;
    part.OwnAreas.clear();
    part.Drawers.clear();
    part.Holdings.clear();
    part.MovedItems.clear();
    if (!part.IsOwn)
        AddDrawn(*part.Root, part);
    else if (part.Root->flags().testFlag(QQuickItem::ItemHasContents))
        part.OwnAreas.push_back(part.Root->boundingRect());
    Place(part);
}

/// A sheet that slides or a notice that drops in keeps what it draws where it is within itself.
void InterfaceCover::Place(Part& part)
{
    part.IsMoved = false;
    part.Areas.clear();
    part.Bounds = {};
    if (part.OwnAreas.empty())
        return;
    const QTransform toLayer = part.Root->itemTransform(&_layer, nullptr);
    for (const QRectF& own : part.OwnAreas) {
        part.Areas.push_back(toLayer.mapRect(own));
        part.Bounds |= part.Areas.back();
    }
}

/// A layout is laid out again once its parts have been. A picture's polish only asks for its image, which moves
/// nothing, and is left to the frame's drawing.
void InterfaceCover::LayOut(QQuickItem& item)
{
    const bool isPicture = qobject_cast<const Picture*>(&item) != nullptr;
    if (!isPicture)
        item.ensurePolished();
    for (QQuickItem* part : item.childItems()) {
        if (IsSeen(*part))
            LayOut(*part);
    }
    if (!isPicture)
        item.ensurePolished();
}

void InterfaceCover::AddDrawn(QQuickItem& item, Part& part)
{
    Watch(item);
    if (!IsSeen(item))
        return;
    const size_t first = part.OwnAreas.size();
    if (item.flags().testFlag(QQuickItem::ItemHasContents)) {
        part.OwnAreas.push_back(item.mapRectToItem(part.Root, item.boundingRect()));
        part.Drawers.push_back(&item);
    }
    for (QQuickItem* inner : item.childItems())
        AddDrawn(*inner, part);
    part.Holdings.push_back({&item, first, part.OwnAreas.size()});
}

/// An item that has only moved, such as a sheet sliding in its panel, moves what it and its items draw.
void InterfaceCover::Replace(Part& part)
{
    for (const QQuickItem* moved : std::exchange(part.MovedItems, {})) {
        const Holding& holding = *part.HoldingOf(moved);
        for (size_t i = holding.First; i < holding.Last; ++i)
            part.OwnAreas[i] = part.Drawers[i]->mapRectToItem(part.Root, part.Drawers[i]->boundingRect());
    }
}

/// An item is watched from the first time that it is reached, seen or not: a hidden one stirs the cover when it is
/// shown, and its children are reached then.
void InterfaceCover::Watch(QQuickItem& item)
{
    if (!_watched.insert(&item).second)
        return;
    WatchPlace(item, &item);
    // A layout gives room to what is shown, not to what is faded out; and only a fade from or to nothing changes
    // what is drawn.
    connect(&item, &QQuickItem::opacityChanged, this, [this, &item, wasSeen = item.opacity() > 0]() mutable {
        if (std::exchange(wasSeen, item.opacity() > 0) != item.opacity() > 0)
            Stir(&item, false);
    });
    for (const auto change : {&QQuickItem::visibleChanged, &QQuickItem::childrenChanged,
                              &QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
        connect(&item, change, this, [this, &item] { Stir(&item, true); });
    // Its part has lost it, and its parent tells which part that is.
    connect(&item, &QObject::destroyed, this, [this] { Stir(nullptr, true); });
    for (const char* signature : TEXT_SIGNALS) {
        if (const int index = item.metaObject()->indexOfSignal(signature); index >= 0)
            CoverRelay::Connect(*this, &item, true, item, item.metaObject()->method(index));
    }
}

/// What is moved stirs its part, or without one every part.
void InterfaceCover::WatchPlace(QQuickItem& item, QQuickItem* moved)
{
    if (!_watchedPlaces.insert(&item).second)
        return;
    // Layouts follow the sizes of their items, and none of the moves that they are given.
    const auto move = [this, moved] { Stir(moved, false, true); };
    const auto resize = [this, moved] { Stir(moved, true); };
    for (const auto change :
         {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::scaleChanged, &QQuickItem::rotationChanged})
        connect(&item, change, this, move);
    connect(&item, &QQuickItem::transformOriginChanged, this, move);
    connect(&item, &QQuickItem::widthChanged, this, resize);
    connect(&item, &QQuickItem::heightChanged, this, resize);
    connect(&item, &QQuickItem::parentChanged, this, resize);
    connect(&item, &QObject::destroyed, this, [this](QObject* gone) {
        _watched.erase(gone);
        _watchedPlaces.erase(gone);
    });

    // Its transforms, such as a slide in, move it too.
    QQmlListProperty<QQuickTransform> transforms = item.transform();
    for (qsizetype i = 0; i < transforms.count(&transforms); ++i) {
        QQuickTransform& transform = *transforms.at(&transforms, i);
        const QMetaObject& type = *transform.metaObject();
        for (int property = QObject::staticMetaObject.propertyCount(); property < type.propertyCount(); ++property) {
            if (type.property(property).hasNotifySignal())
                CoverRelay::Connect(*this, moved, false, transform, type.property(property).notifySignal());
        }
    }
}

void InterfaceCover::Stir(QQuickItem* changed, bool isResized, bool isOnlyMoved)
{
    _isStirred = true;
    if (_isListStale)
        return;
    if (Part* part = PartOf(changed)) {
        if (isOnlyMoved && (changed == part->Root || part->HoldingOf(changed))) {
            part->IsMoved = true;
            if (changed != part->Root)
                part->MovedItems.push_back(changed);
        } else {
            part->IsStirred = true;
        }
        part->IsResized |= isResized;
        return;
    }
    _isListStale = true;
}

/// Null when the change may concern every part: one of the covers, or what lies around them, has changed.
InterfaceCover::Part* InterfaceCover::PartOf(QQuickItem* item)
{
    if (!item)
        return nullptr;
    for (; item->parentItem(); item = item->parentItem()) {
        if (_covers.contains(item->parentItem())) {
            const auto part = std::ranges::find_if(_parts, [item](const Part& part) { return part.Root == item; });
            return part != _parts.end() && !part->IsOwn ? &*part : nullptr;
        }
    }
    return nullptr;
}

void CoverRelay::Connect(InterfaceCover& cover, QQuickItem* changed, bool isResized, QObject& sender,
                         const QMetaMethod& signal)
{
    static const QMetaMethod PASS = staticMetaObject.method(staticMetaObject.indexOfSlot("Pass()"));
    auto* relay = new CoverRelay(sender);
    relay->_cover = &cover;
    relay->_changed = changed;
    relay->_isResized = isResized;
    connect(&sender, signal, relay, PASS);
}

void CoverRelay::Pass()
{
    // A part whose item has gone is found again with all the others.
    if (_cover)
        _cover->Stir(_changed.get(), _isResized, !_isResized);
}
