/*
 * Turns the technology tree into nodes joined by lines and controls which part is in view. Nodes
 * are kept by technology type, which is how lines and scrolling find them. Positions passed to
 * SetFocus and returned by Focus are in the tree's own coordinates, so they stay valid across a
 * change of zoom.
 */
#include "interface/technology/TechTreeView.h"

#include "civilisations/technology/PlayerTechnologyTree.h"
#include "civilisations/technology/TechnologyElement.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "civilisations/technology/TreeConnection.h"
#include "civilisations/technology/TreeElement.h"
#include "framework/ui/base/UiRoot.h"
#include "framework/ui/lines/LineBetweenObjects.h"

void TechTreeView::Draw(const PlayerTechnologyTree& tree)
{
    // All nodes come first, because DrawLine looks up both of its ends among them.
    for (TechnologyElement* element : tree.Elements())
        DrawNode(*element);
    for (const TechnologyElement* element : tree.Elements()) {
        for (const TreeConnection* connection : element->TreeElement().OutputConnections())
            DrawLine(*connection);
    }

    // The first technology not yet unlocked, in the order of the list. In epoch 0 the view stays
    // where it is, as it does when all are unlocked.
    const auto next = std::ranges::find_if_not(tree.Elements(), &TechnologyElement::IsUnlocked);
    if (next != tree.Elements().end() && (*next)->TechnologyInfo()->Epoch > 0)
        ScrollTo((*next)->TechnologyInfo()->Type);
}

void TechTreeView::ScrollTo(TechnologyType type)
{
    const QQuickItem& node = *_nodes[type];
    SetFocus(FromQt(node.position() + node.boundingRect().center()));
}

Vec2 TechTreeView::Focus() const
{
    return FromQt(_treeParent->mapFromItem(_scrollRect, _scrollRect->boundingRect().center()));
}

void TechTreeView::SetZoom(float zoom)
{
    // Read before the zoom changes, so the same point of the tree can be brought back to the
    // middle.
    const Vec2 focus = Focus();
    _zoom = zoom;
    SetFocus(focus);
}

void TechTreeView::DrawNode(TechnologyElement& element)
{
    TechnologyElementDrawer& node = TechnologyElementDrawer::Create(*_treeParent, element);
    node.Button().Clicked.Subscribe(element, &TechnologyElement::Click);
    _nodes.Add(element.TechnologyInfo()->Type, &node);
    // The first node replaces the empty rectangle, and later ones widen it.
    _extent = _extent->united({node.position(), node.size()});
}

void TechTreeView::DrawLine(const TreeConnection& connection)
{
    TechnologyElement& start = connection.Input().TechnologyElement();
    const TechnologyElement& end = connection.Output().TechnologyElement();
    auto& line = UiRoot::Create<LineBetweenObjects>("LineBetweenObjects", *_treeParent);
    line.SetObjects(*_nodes[start.TechnologyInfo()->Type], *_nodes[end.TechnologyInfo()->Type]);

    const auto update = [&line, &start] {
        line.SetDrawArrow(start.IsUnlocked());
        line.UpdateLine();
    };
    // Subscribed on behalf of the line, whose arrow depends only on whether its start is unlocked.
    start.Updated.Subscribe(line, update);
    update();
}

void TechTreeView::SetFocus(Vec2 focus)
{
    // How far the point lies from the middle of the view: one that maps to x = 500 in a view 800
    // wide gives 100.
    const QPointF offset = _treeParent->mapToItem(_scrollRect, ToQt(focus)) - _scrollRect->boundingRect().center();
    QMetaObject::invokeMethod(_scrollRect, "scrollBy", Q_ARG(QVariant, offset));
}
