#include "interface/overhead/InterfaceCover.h"

#include <QMetaMethod>
#include <QQuickItem>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

bool IsSeen(const QQuickItem& item)
{
    return item.isVisible() && item.opacity() > 0;
}

bool IsTurnedOrScaled(const QQuickItem& item)
{
    return item.scale() != 1 || item.rotation() != 0;
}

/// Maps the item's coordinates to its parent's. Nearly every item of the interface is only placed in its parent, and
/// Qt's general mapping of one item to another goes up to the window from both.
QTransform InParent(QQuickItem& item)
{
    QQmlListProperty<QQuickTransform> transforms = item.transform();
    if (IsTurnedOrScaled(item) || transforms.count(&transforms) > 0)
        return item.itemTransform(item.parentItem(), nullptr);
    return QTransform::fromTranslate(item.x(), item.y());
}

/// Maps the item's coordinates to those of an item that holds it.
QTransform InHolder(QQuickItem& item, QQuickItem& holder)
{
    QTransform mapping;
    for (QQuickItem* step = &item; step != &holder; step = step->parentItem()) {
        if (!step->parentItem())
            return item.itemTransform(&holder, nullptr);
        mapping *= InParent(*step);
    }
    return mapping;
}

/// A text's bounds are those of its lines, which its size need not follow.
constexpr const char* TEXT_SIGNALS[] = {"contentSizeChanged()"};

/// Whether two areas overlap, for areas that are neither empty nor turned inside out, which is all that the cover
/// keeps. Every widget over the world asks about every area near it in every frame, and Qt's own test first puts
/// both areas right.
bool Overlap(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

} // namespace

InterfaceCover::InterfaceCover(QQuickItem& layer) : _layer(layer) {}

void InterfaceCover::SetCovers(QList<QQuickItem*> covers)
{
    _covers = std::move(covers);
    Stir(nullptr, Change::Shown);
}

bool InterfaceCover::Touches(const QRectF& area)
{
    if (_isStirred)
        Refresh();
    const QRectF asked = area.normalized();
    if (asked.isEmpty())
        return false;
    return std::ranges::any_of(_drawing, [this, &asked](size_t index) {
        const Part& part = _parts[index];
        return Overlap(part.Bounds, asked) &&
               std::ranges::any_of(part.Areas, [&asked](const QRectF& drawn) { return Overlap(drawn, asked); });
    });
}

void InterfaceCover::Refresh()
{
    if (_isListStale)
        ListParts();
    // Laid out first, so that a panel that has grown in this frame covers what it now covers in this very frame.
    for (Part& part : _parts)
        LayOut(part);
    // Whatever laying out has moved is found below.
    if (_isListStale)
        ListParts();
    for (Part& part : _parts) {
        part.IsNew = false;
        part.Unsettled.clear();
    }
    _isStirred = false;
    _drawing.clear();
    for (size_t index = 0; index < _parts.size(); ++index) {
        Part& part = _parts[index];
        if (part.IsMoved && !part.IsStirred)
            Replace(part);
        if (part.IsStirred)
            Find(part);
        else if (part.IsMoved)
            Place(part);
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
        const QList<QQuickItem*> parts = cover->childItems();
        for (QQuickItem* part : parts)
            _parts.push_back({.Root = part});
    }
}

void InterfaceCover::Find(Part& part)
{
    part.IsStirred = false;
    part.OwnAreas.clear();
    part.Drawers.clear();
    part.Holdings.clear();
    part.MovedItems.clear();
    part.Reshaped.clear();
    if (!part.IsOwn)
        AddDrawn(*part.Root, part, QTransform());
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
        // What takes no room covers nothing.
        if (const QRectF drawn = toLayer.mapRect(own).normalized(); !drawn.isEmpty()) {
            part.Areas.push_back(drawn);
            part.Bounds |= drawn;
        }
    }
}

/// Layouts, rows, columns and views place their items, and find their own size, only when they are polished. Every
/// other item has its size as soon as it is set, and polishing it again would only redo work: a text would drop
/// the glyphs that it has cached, and a picture would ask again for its image.
bool InterfaceCover::PlacesItsItems(const QQuickItem& item)
{
    // None of them draws anything itself.
    if (item.flags().testFlag(QQuickItem::ItemHasContents))
        return false;
    const auto [known, isNew] = _layoutTypes.try_emplace(item.metaObject(), false);
    for (const QMetaObject* type = item.metaObject(); isNew && type; type = type->superClass()) {
        const std::string_view name = type->className();
        known->second |= name == "QQuickLayout" || name == "QQuickBasePositioner" || name == "QQuickItemView";
    }
    return known->second;
}

/// What has been shown is laid out whole, and then the layouts around each change, from the innermost out, as
/// Qt would lay out those that a change has unsettled before it draws the frame.
void InterfaceCover::LayOut(Part& part)
{
    if (part.IsNew) {
        if (part.IsOwn || !IsSeen(*part.Root)) {
            if (PlacesItsItems(*part.Root))
                part.Root->ensurePolished();
        } else {
            LayOut(*part.Root);
        }
        return;
    }
    if (part.Unsettled.empty() || !IsSeen(*part.Root))
        return;
    // What laying out unsettles is already laid out.
    std::vector<std::pair<QQuickItem*, bool>> unsettled = std::exchange(part.Unsettled, {});
    std::ranges::sort(unsettled);
    unsettled.erase(std::ranges::unique(unsettled).begin(), unsettled.end());
    const auto isShown = [&unsettled](QQuickItem* item) {
        return std::ranges::binary_search(unsettled, std::pair{item, true});
    };
    std::vector<std::pair<int, QQuickItem*>> around; // by depth in the part
    for (const auto& [changed, wasShown] : unsettled) {
        int depth = 0;
        bool isWithinShown = false; // which lays it out whole
        const QQuickItem* reached = changed;
        for (; reached && reached != part.Root; reached = reached->parentItem()) {
            ++depth;
            isWithinShown |= wasShown && isShown(reached->parentItem());
        }
        if (!reached)
            continue; // it has left the part
        if (wasShown && !isWithinShown && IsSeen(*changed))
            LayOut(*changed);
        for (QQuickItem* item = changed; depth >= 0; item = item->parentItem(), --depth) {
            if (PlacesItsItems(*item))
                around.emplace_back(depth, item);
        }
    }
    std::ranges::sort(around, std::greater{});
    around.erase(std::ranges::unique(around).begin(), around.end());
    for (const auto& [depth, layout] : around)
        layout->ensurePolished();
}

/// A layout is laid out again once its parts have been.
void InterfaceCover::LayOut(QQuickItem& item)
{
    const bool placesItems = PlacesItsItems(item);
    if (placesItems)
        item.ensurePolished();
    const QList<QQuickItem*> parts = item.childItems();
    for (QQuickItem* part : parts) {
        if (IsSeen(*part))
            LayOut(*part);
    }
    if (placesItems)
        item.ensurePolished();
}

void InterfaceCover::AddDrawn(QQuickItem& item, Part& part, const QTransform& inRoot)
{
    Watch(item);
    if (!IsSeen(item))
        return;
    const size_t first = part.OwnAreas.size();
    const size_t firstHeld = part.Holdings.size();
    if (item.flags().testFlag(QQuickItem::ItemHasContents)) {
        part.OwnAreas.push_back(inRoot.mapRect(item.boundingRect()));
        part.Drawers.push_back(&item);
    }
    const QList<QQuickItem*> held = item.childItems();
    for (QQuickItem* inner : held)
        AddDrawn(*inner, part, InParent(*inner) * inRoot);
    part.Holdings.push_back({&item, first, part.OwnAreas.size(), firstHeld, inRoot});
}

/// An item that has only moved, such as a sheet sliding in its panel, moves what it and its items draw; one whose
/// size has changed, such as a label with a new figure, changes only what it draws itself.
void InterfaceCover::Replace(Part& part)
{
    for (auto* items : {&part.MovedItems, &part.Reshaped}) {
        std::ranges::sort(*items);
        items->erase(std::ranges::unique(*items).begin(), items->end());
    }
    // The outer first, whose holdings come after those of their items: what has moved with one is then moved again
    // only by its own move.
    std::vector<size_t> moved;
    for (const QQuickItem* item : std::exchange(part.MovedItems, {}))
        moved.push_back(part.IndexOf(item));
    std::ranges::sort(moved, std::greater{});
    for (const size_t index : moved) {
        const Holding& holding = part.Holdings[index];
        const QTransform inRoot = InHolder(*holding.Item, *part.Root);
        // A slide or a drop only shifts what is drawn.
        if (inRoot.type() <= QTransform::TxTranslate && holding.InRoot.type() <= QTransform::TxTranslate) {
            Shift(part, index, {inRoot.dx() - holding.InRoot.dx(), inRoot.dy() - holding.InRoot.dy()});
            continue;
        }
        size_t next = holding.First;
        size_t nextHolding = holding.FirstHeld;
        if (!Measure(*holding.Item, part, inRoot, next, nextHolding) || next != holding.Last ||
            nextHolding != index + 1) {
            part.IsStirred = true;
            return;
        }
    }
    for (const QQuickItem* resized : std::exchange(part.Reshaped, {})) {
        const size_t index = part.IndexOf(resized);
        if (index == part.Holdings.size())
            continue;
        const Holding& holding = part.Holdings[index];
        if (holding.First < holding.Last && part.Drawers[holding.First] == resized)
            part.OwnAreas[holding.First] = holding.InRoot.mapRect(resized->boundingRect());
    }
}

void InterfaceCover::Shift(Part& part, size_t holding, QPointF by)
{
    if (by.isNull())
        return;
    const Holding& shifted = part.Holdings[holding];
    for (size_t i = shifted.First; i < shifted.Last; ++i)
        part.OwnAreas[i].translate(by);
    const QTransform shift = QTransform::fromTranslate(by.x(), by.y());
    for (size_t held = shifted.FirstHeld; held <= holding; ++held)
        part.Holdings[held].InRoot *= shift;
}

/// Measures again, in the order in which they were found, what an item and those that it holds draw. Nothing of them
/// has been shown, hidden or faded since, or the part would be found again; but should what they draw differ from
/// what was found, it is.
bool InterfaceCover::Measure(QQuickItem& item, Part& part, const QTransform& inRoot, size_t& next, size_t& nextHolding)
{
    if (!IsSeen(item))
        return true;
    if (item.flags().testFlag(QQuickItem::ItemHasContents)) {
        if (next >= part.Drawers.size() || part.Drawers[next] != &item)
            return false;
        part.OwnAreas[next++] = inRoot.mapRect(item.boundingRect());
    }
    const QList<QQuickItem*> held = item.childItems();
    for (QQuickItem* inner : held) {
        if (!Measure(*inner, part, InParent(*inner) * inRoot, next, nextHolding))
            return false;
    }
    if (nextHolding >= part.Holdings.size() || part.Holdings[nextHolding].Item != &item)
        return false;
    part.Holdings[nextHolding++].InRoot = inRoot;
    return true;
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
            Stir(&item, Change::Faded);
    });
    for (const auto change : {&QQuickItem::visibleChanged, &QQuickItem::childrenChanged})
        connect(&item, change, this, [this, &item] { Stir(&item, Change::Shown); });
    for (const auto change : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
        connect(&item, change, this, [this, &item] { Stir(&item, Change::Resized); });
    // Its part has lost it, and its parent tells which part that is.
    connect(&item, &QObject::destroyed, this, [this] { Stir(nullptr, Change::Shown); });
    for (const char* signature : TEXT_SIGNALS) {
        if (const int index = item.metaObject()->indexOfSignal(signature); index >= 0)
            CoverRelay::Connect(*this, &item, Change::Resized, item, item.metaObject()->method(index));
    }
}

/// What is moved stirs its part, or without one every part.
void InterfaceCover::WatchPlace(QQuickItem& item, QQuickItem* moved)
{
    if (!_watchedPlaces.insert(&item).second)
        return;
    // Layouts follow the sizes of their items, and none of the moves that they are given.
    const auto move = [this, moved] { Stir(moved, Change::Moved); };
    const auto resize = [this, moved] { Stir(moved, Change::Resized); };
    for (const auto change :
         {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::scaleChanged, &QQuickItem::rotationChanged})
        connect(&item, change, this, move);
    connect(&item, &QQuickItem::transformOriginChanged, this, move);
    connect(&item, &QQuickItem::widthChanged, this, resize);
    connect(&item, &QQuickItem::heightChanged, this, resize);
    connect(&item, &QQuickItem::parentChanged, this, [this, moved] { Stir(moved, Change::Shown); });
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
                CoverRelay::Connect(*this, moved, Change::Moved, transform, type.property(property).notifySignal());
        }
    }
}

void InterfaceCover::Stir(QQuickItem* changed, Change change)
{
    // What is not shown draws nothing and takes no room in a layout, whatever it does: the panels that are put away
    // are filled in all the time. An item that has been hidden with what holds it is told of by that.
    if (changed && !changed->isVisible()) {
        QQuickItem* holder = changed->parentItem();
        if (change != Change::Shown || (holder && !holder->isVisible() && _watched.contains(holder)))
            return;
    }
    _isStirred = true;
    if (_isListStale)
        return;
    Part* part = PartOf(changed);
    if (!part) {
        _isListStale = true;
        return;
    }
    if ((change == Change::Resized || change == Change::Shown) && !part->IsNew)
        part->Unsettled.emplace_back(changed, change == Change::Shown);
    // An item that was not drawn before is found with all the rest of its part, and so are the items of one that
    // is scaled or turned about its centre, which its size moves.
    const bool isKnown = (change == Change::Moved || (change == Change::Resized && !IsTurnedOrScaled(*changed))) &&
                         (changed == part->Root || part->Holds(changed));
    if (!isKnown) {
        part->IsStirred = true;
    } else {
        part->IsMoved = true;
        if (!part->IsStirred && (changed != part->Root || change == Change::Resized))
            (change == Change::Moved ? part->MovedItems : part->Reshaped).push_back(changed);
    }
    // While no widget asks, changes pile up: past the size of the part, it is done whole.
    if (part->Unsettled.size() > part->Holdings.size()) {
        part->IsNew = true;
        part->Unsettled.clear();
    }
    if (part->MovedItems.size() + part->Reshaped.size() > part->Holdings.size()) {
        part->IsStirred = true;
        part->MovedItems.clear();
        part->Reshaped.clear();
    }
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

void CoverRelay::Connect(InterfaceCover& cover, QQuickItem* changed, InterfaceCover::Change change, QObject& sender,
                         const QMetaMethod& signal)
{
    static const QMetaMethod PASS = staticMetaObject.method(staticMetaObject.indexOfSlot("Pass()"));
    auto* relay = new CoverRelay(sender);
    relay->_cover = &cover;
    relay->_changed = changed;
    relay->_change = change;
    connect(&sender, signal, relay, PASS);
}

void CoverRelay::Pass()
{
    // A part whose item has gone is found again with all the others.
    if (_cover)
        _cover->Stir(_changed.get(), _change);
}
